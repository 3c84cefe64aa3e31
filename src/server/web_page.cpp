/*
 * Answers the web page's requests outside the API: GET or HEAD for one of three embedded files, or
 * a language's texts under /texts/<code>.json, with 404 for anything else. Every answer, errors
 * included, goes through Send, which adds the content type, a Content-Security-Policy built for
 * the request's host, and headers for referrer, sniffing and caching.
 */
#include "web_page.h"

#include <QFile>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "ui_text.h"

namespace {

// sizeof counts the terminating zero, so the prefix has 7 characters.
constexpr char TextsPrefix[] = "/texts/";

struct PageFile {
  const char* path;
  const char* resource;
  const char* type;
};

// Only these exact paths are served: a query or trailing slash does not match.
constexpr PageFile PageFiles[] = {
    {"/", ":/web/index.html", "text/html; charset=utf-8"},
    {"/app.js", ":/web/app.js", "text/javascript; charset=utf-8"},
    {"/app.css", ":/web/app.css", "text/css; charset=utf-8"},
};

void Send(QHttpServerResponder&& responder, const QByteArray& body, const QByteArray& type, const QByteArray& host,
          int status = 200) {
  // The events' WebSocket is named with its scheme: not every browser counts ws: to the page's own
  // host as 'self'.
  const QByteArray policy =
      "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
      "connect-src 'self' ws://" +
      host + " wss://" + host + "; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
  responder.write(body,
                  {{"Content-Type", type},
                   {"Content-Security-Policy", policy},
                   {"Referrer-Policy", "no-referrer"},
                   {"X-Content-Type-Options", "nosniff"},
                   {"Cache-Control", "no-cache"}},
                  static_cast<QHttpServerResponder::StatusCode>(status));
}

// The reason is translated through the attached text catalogue and sent as {"error": ...}.
QByteArray ErrorBody(const char* reason) {
  return QJsonDocument(QJsonObject{{"error", QString::fromStdString(UiText("Panel", reason))}})
      .toJson(QJsonDocument::Compact);
}

}  // namespace

// "/api" and anything under "/api/" belong to the API. A path such as "/apix" stays with the page.
bool WebPage::Holds(const QByteArray& path) { return path != "/api" && !path.startsWith("/api/"); }

void WebPage::Answer(const QByteArray& method, const QByteArray& path, const QByteArray& host,
                     QHttpServerResponder&& responder) {
  if (method != "GET" && method != "HEAD") {
    Send(std::move(responder), ErrorBody("this method is not offered here"), "application/json", host, 405);
    return;
  }
  if (path.startsWith(TextsPrefix) && path.endsWith(".json")) {
    // Example: "/texts/de.json" drops the 7-character prefix and the 5-character ".json", leaving
    // "de".
    const QByteArray code = path.mid(sizeof TextsPrefix - 1).chopped(5);
    const QByteArray document = texts_.Document(QString::fromLatin1(code));
    // An unknown code gives an empty document and falls through to the file list, and from there
    // to 404.
    if (!document.isEmpty()) {
      Send(std::move(responder), document, "application/json", host);
      return;
    }
  }
  for (const PageFile& file : PageFiles) {
    if (path != file.path) continue;
    QFile resource(QString::fromLatin1(file.resource));
    // A resource that cannot be opened also ends in 404.
    if (resource.open(QIODevice::ReadOnly)) {
      Send(std::move(responder), resource.readAll(), file.type, host);
      return;
    }
  }
  Send(std::move(responder), ErrorBody("no such resource"), "application/json", host, 404);
}
