#pragma once
// The parameters the server offers: every view cell a control of the window edits, named as
// `dsp-modefile show` names it, with the range of its control. Built once from the settings sheet's
// tables (one source of truth) in the language chosen when the server starts.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "param_image.h"
#include "settings_sheet.h"

struct ServedParameter {
  ParamAddress address = 0;
  QString id;       // the address as four hex digits: "0811"
  QString name;     // "SUB output, Limit Level"
  QString group;    // the page's words: "SUB output", "MIC, MIC B group"
  QString unit;     // "dB", "Hz", "dBu", "ms", "%", or empty
  QString control;  // the control's words: "Limit Level", "band 3, frequency"
  int page = 0;     // the window's page that shows it: 0 Music .. 7 System, as the page buttons order them
  CellRange range;
  bool needsAdministrators = false;  // a write at the user level User is refused, as its control is disabled
};

class ParameterCatalogue {
 public:
  ParameterCatalogue();

  const std::vector<ServedParameter>& All() const { return parameters_; }
  // By its id (four hex digits, either case) or its name as All() has it; null when none.
  const ServedParameter* Find(const QString& idOrName) const;
  const ServedParameter* At(ParamAddress address) const;

 private:
  std::vector<ServedParameter> parameters_;
  std::vector<int> indexOfCell_;  // channel * ViewColumns + slot -> index into parameters_, or -1
};

// The step of the parameter whose physical number lies nearest x (the lower step on a tie); none
// for a parameter without numbers.
std::optional<std::int32_t> NearestStep(const ServedParameter& parameter, double x);
