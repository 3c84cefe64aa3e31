#pragma once
// The web remote: the page's files, embedded as resources, and its texts in each language, served
// outside /api/v1 without a token (they hold no device data; the page asks the user for the token
// the API wants). Each answer names its type and carries a Content-Security-Policy that lets the
// page load nothing but its own files and talk to nothing but the server it came from, and a
// referrer policy that keeps a token in the address out of any request.

#include <QByteArray>

#include "web_texts.h"

class QHttpServerResponder;

class WebPage {
 public:
  explicit WebPage(const ParameterCatalogue& catalogue) : texts_(catalogue) {}

  // Whether a request for the path is the page's to answer rather than the API's.
  static bool Holds(const QByteArray& path);
  // Answers a request for one of the page's paths: the file or the texts, 404 for none, 405 for a
  // method other than GET. host: the request's Host, which the access rules have let through.
  void Answer(const QByteArray& method, const QByteArray& path, const QByteArray& host,
              QHttpServerResponder&& responder);

 private:
  WebTexts texts_;
};
