/*
 * Holds the step tables as text, turns steps into the texts controls show and the numbers the
 * graph uses, and turns typed numbers back into steps. ReadDecimal reads the frequency and Q texts
 * at compile time into parallel number tables. FrequencyNumber, QNumber and TextToIndex therefore
 * compare against exactly the values the texts show. ValueKindRange and ValueKindText switch on
 * the same kinds. Table lookups pass through Step, which turns a double into an int, and Entry,
 * which clamps that int into the table.
 */
#include "value_scales.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "decimal_format.h"
#include "ui_text.h"

// Step i is 1000 * 2^((i - 204) / 36) Hz to three significant digits, halves away from zero, except
// steps 81 to 84, which the device labels 94, 95, 97 and 99 Hz.
// clang-format off
constexpr std::array<std::string_view, FrequencySteps> FrequencyScale{
    "19.7", "20.1", "20.5", "20.9", "21.3", "21.7", "22.1", "22.5", "23.0", "23.4",
    "23.9", "24.3", "24.8", "25.3", "25.8", "26.3", "26.8", "27.3", "27.8", "28.4",
    "28.9", "29.5", "30.1", "30.7", "31.3", "31.9", "32.5", "33.1", "33.8", "34.4",
    "35.1", "35.8", "36.5", "37.2", "37.9", "38.6", "39.4", "40.1", "40.9", "41.7",
    "42.5", "43.4", "44.2", "45.1", "45.9", "46.8", "47.7", "48.7", "49.6", "50.6",
    "51.6", "52.6", "53.6", "54.6", "55.7", "56.8", "57.9", "59.0", "60.1", "61.3",
    "62.5", "63.7", "65.0", "66.2", "67.5", "68.8", "70.2", "71.5", "72.9", "74.3",
    "75.8", "77.2", "78.7", "80.3", "81.8", "83.4", "85.0", "86.7", "88.4", "90.1",
    "91.9", "94.0", "95.0", "97.0", "99.0", "101.0", "103.0", "105.0", "107.0", "109.0",
    "111.0", "114.0", "116.0", "118.0", "120.0", "123.0", "125.0", "127.0", "130.0", "132.0",
    "135.0", "138.0", "140.0", "143.0", "146.0", "149.0", "152.0", "154.0", "157.0", "161.0",
    "164.0", "167.0", "170.0", "173.0", "177.0", "180.0", "184.0", "187.0", "191.0", "195.0",
    "198.0", "202.0", "206.0", "210.0", "214.0", "218.0", "223.0", "227.0", "231.0", "236.0",
    "241.0", "245.0", "250.0", "255.0", "260.0", "265.0", "270.0", "275.0", "281.0", "286.0",
    "292.0", "297.0", "303.0", "309.0", "315.0", "321.0", "327.0", "334.0", "340.0", "347.0",
    "354.0", "360.0", "367.0", "375.0", "382.0", "389.0", "397.0", "405.0", "412.0", "420.0",
    "429.0", "437.0", "445.0", "454.0", "463.0", "472.0", "481.0", "490.0", "500.0", "510.0",
    "520.0", "530.0", "540.0", "551.0", "561.0", "572.0", "583.0", "595.0", "606.0", "618.0",
    "630.0", "642.0", "655.0", "667.0", "680.0", "694.0", "707.0", "721.0", "735.0", "749.0",
    "764.0", "779.0", "794.0", "809.0", "825.0", "841.0", "857.0", "874.0", "891.0", "908.0",
    "926.0", "944.0", "962.0", "981.0", "1000.0", "1020.0", "1040.0", "1060.0", "1080.0", "1100.0",
    "1120.0", "1140.0", "1170.0", "1190.0", "1210.0", "1240.0", "1260.0", "1280.0", "1310.0", "1330.0",
    "1360.0", "1390.0", "1410.0", "1440.0", "1470.0", "1500.0", "1530.0", "1560.0", "1590.0", "1620.0",
    "1650.0", "1680.0", "1710.0", "1750.0", "1780.0", "1820.0", "1850.0", "1890.0", "1920.0", "1960.0",
    "2000.0", "2040.0", "2080.0", "2120.0", "2160.0", "2200.0", "2240.0", "2290.0", "2330.0", "2380.0",
    "2420.0", "2470.0", "2520.0", "2570.0", "2620.0", "2670.0", "2720.0", "2770.0", "2830.0", "2880.0",
    "2940.0", "3000.0", "3050.0", "3110.0", "3170.0", "3240.0", "3300.0", "3360.0", "3430.0", "3500.0",
    "3560.0", "3630.0", "3700.0", "3780.0", "3850.0", "3920.0", "4000.0", "4080.0", "4160.0", "4240.0",
    "4320.0", "4400.0", "4490.0", "4580.0", "4670.0", "4760.0", "4850.0", "4940.0", "5040.0", "5140.0",
    "5240.0", "5340.0", "5440.0", "5550.0", "5660.0", "5770.0", "5880.0", "5990.0", "6110.0", "6230.0",
    "6350.0", "6470.0", "6600.0", "6730.0", "6860.0", "6990.0", "7130.0", "7270.0", "7410.0", "7550.0",
    "7700.0", "7850.0", "8000.0", "8160.0", "8310.0", "8480.0", "8640.0", "8810.0", "8980.0", "9150.0",
    "9330.0", "9510.0", "9700.0", "9890.0", "10100.0", "10300.0", "10500.0", "10700.0", "10900.0", "11100.0",
    "11300.0", "11500.0", "11800.0", "12000.0", "12200.0", "12500.0", "12700.0", "12900.0", "13200.0", "13500.0",
    "13700.0", "14000.0", "14300.0", "14500.0", "14800.0", "15100.0", "15400.0", "15700.0", "16000.0", "16300.0",
    "16600.0", "17000.0", "17300.0", "17600.0", "18000.0", "18300.0", "18700.0", "19000.0", "19400.0", "19800.0",
    "20200.0", "20600.0",
};

constexpr std::array<std::string_view, QSteps> QScale{
    "0.40",  "0.42",  "0.45",  "0.47",  "0.50",  "0.53",  "0.56",  "0.59",  "0.63",  "0.67",
    "0.71",  "0.75",  "0.79",  "0.84",  "0.89",  "0.94",  "1.00",  "1.06",  "1.12",  "1.19",
    "1.26",  "1.30",  "1.40",  "1.50",  "1.60",  "1.70",  "1.80",  "1.90",  "2.00",  "2.10",
    "2.20",  "2.40",  "2.50",  "2.70",  "2.80",  "3.00",  "3.20",  "3.40",  "3.60",  "3.80",
    "4.00",  "4.20",  "4.50",  "4.80",  "5.00",  "5.30",  "5.70",  "6.00",  "6.30",  "6.70",
    "7.10",  "7.60",  "8.00",  "8.50",  "9.00",  "9.50",  "10.10", "10.70", "11.30", "12.00",
    "12.70", "13.50", "14.00", "15.00", "16.00", "17.00", "18.00", "19.00", "20.00", "21.00",
    "23.00", "24.00", "25.00", "27.00", "29.00", "30.00", "32.00", "34.00", "36.00", "38.00",
    "40.00", "43.00", "45.00", "48.00", "51.00", "54.00", "57.00", "60.00", "64.00", "68.00",
    "72.00", "76.00", "81.00", "85.00", "91.00", "96.00", "102.00", "108.00", "114.00", "121.00",
    "128.00",
};

constexpr std::array<std::string_view, RatioSteps> RatioScale{
    "1.0", "1.2", "1.4", "1.6",  "1.8",  "2.0",  "2.4",  "2.8", "3.2", "3.6", "4.0", "4.4", "4.8", "5.2",
    "5.6", "6.0", "6.4", "6.8",  "7.2",  "7.6",  "8.0",  "8.4", "9.0", "9.6", "10.2", "10.8", "11.4", "12",
    "13",  "14",  "15",  "16",   "17",   "18",   "19",   "20",  "22",  "24",  "26",  "30",  "100",
};
// clang-format on

constexpr std::array<std::string_view, ReleaseSteps> ReleaseScale{"2", "4", "6", "8", "12", "16", "24", "32"};

constexpr std::array<std::string_view, AttackSteps> AttackScale{
    "0.5", "0.7", "1.0", "1.4", "2.0", "2.8", "4.0", "5.7", "8.0", "11", "16", "23", "32", "45", "64", "90",
};

namespace {

// The tables' texts are plain decimals ("1020.0", "0.40"). Their digits as a whole number divided
// by a power of ten give the double nearest the text, as reading it would.
constexpr double ReadDecimal(std::string_view text) {
  double digits = 0;
  double scale = 1;
  bool fraction = false;
  for (const char ch : text) {
    if (ch == '.') {
      fraction = true;
      continue;
    }
    // Every character other than the point is taken as a digit, so the texts must hold nothing
    // else: "1020.0" gives 10200 / 10 and "0.40" gives 40 / 100.
    digits = digits * 10 + (ch - '0');
    if (fraction) scale *= 10;
  }
  return digits / scale;
}

template <std::size_t Size>
constexpr std::array<double, Size> ReadAll(const std::array<std::string_view, Size>& texts) {
  std::array<double, Size> numbers{};
  for (std::size_t i = 0; i < Size; ++i) numbers[i] = ReadDecimal(texts[i]);
  return numbers;
}

constexpr std::array<double, FrequencySteps> FrequencyNumbers = ReadAll(FrequencyScale);
constexpr std::array<double, QSteps> QNumbers = ReadAll(QScale);

// A table lookup uses the integer part of the step (truncated toward zero); steps past either end of
// a table read that end.
int Step(double x) {
  // NaN reads as step 0. Clamping to plus or minus a million first keeps the int cast defined for
  // infinities and huge values, and the cast drops the fraction: 2.9 gives 2 and -0.7 gives 0.
  if (std::isnan(x)) return 0;
  return static_cast<int>(std::clamp(x, -1e6, 1e6));
}

template <std::size_t Size>
std::string Entry(const std::array<std::string_view, Size>& table, int step) {
  // The clamp sends -5 to entry 0 and 1000 to the last entry.
  return std::string(table[std::clamp(step, 0, static_cast<int>(Size) - 1)]);
}

// The pass filters' texts, in the language chosen: the off position, and a frequency with its unit
// ("28.4Hz" as written; a translation spaces the unit as the other units are).
constexpr char PassFilterOff[] = UI_TEXT_NOOP("Panel", "Off");
constexpr char PassFilterFrequency[] = UI_TEXT_NOOP("Panel", "%1Hz");

// HighPass step 1 reads entry 0 (19.7) and its top step 241 reads entry 240 (2000.0). LowPass
// steps 0 to 193 read entries 168 to 361 (500.0 to 20600.0), and step 194 is off.
std::string PassFilterText(std::optional<int> frequencyStep) {
  // No step means off; otherwise the step indexes FrequencyScale through Entry's clamp.
  if (!frequencyStep) return UiText("Panel", PassFilterOff);
  return FillText(UiText("Panel", PassFilterFrequency), {Entry(FrequencyScale, *frequencyStep)});
}

// HighPass and EffectHighPass: an off position, then the frequency steps from 19.7 Hz up.
std::string HighPassText(int step) { return PassFilterText(step <= 0 ? std::nullopt : std::optional(step - 1)); }

// LowPass: the frequency steps from 500 Hz up, then an off position at 194.
std::string LowPassText(int step) { return PassFilterText(step == 194 ? std::nullopt : std::optional(step + 168)); }

std::string Whole(double value) { return FormatDecimals(value, 0); }

}  // namespace

// With the clamp, -3 reads step 0 and 400 reads step 361.
double FrequencyNumber(int step) { return FrequencyNumbers[std::clamp(step, 0, FrequencySteps - 1)]; }
double QNumber(int step) { return QNumbers[std::clamp(step, 0, QSteps - 1)]; }
// There is no clamp or rounding: step 0 is -24 dB, 120 is 0 and 180 is 12, and a fractional step
// such as 120.5 gives about 0.1.
double GainNumber(double step) { return step / 5 - 24; }
std::string GainText(double step) { return FormatDecimals(GainNumber(step), 1); }

std::optional<KindRange> ValueKindRange(ValueKind kind, int bandType) {
  switch (kind) {
    case ValueKind::Frequency: return KindRange{0, FrequencySteps - 1};
    case ValueKind::Gain: return KindRange{0, GainSteps - 1};
    // A peaking band (type 0) gets all 101 Q steps, 0.40 to 128.00; every other type stops at step
    // 28, which is 2.00.
    case ValueKind::Q: return KindRange{0, bandType == 0 ? QSteps - 1 : 28};
    case ValueKind::HighPass:
    // Step 0 is off, and steps 1 to 241 are frequencies.
    case ValueKind::EffectHighPass: return KindRange{0, 241};
    // Steps 0 to 193 are frequencies, and 194 is off.
    case ValueKind::LowPass: return KindRange{0, 194};
    case ValueKind::Level:
    case ValueKind::EchoRepeatTime: return KindRange{0, 100};
    case ValueKind::MixLevel: return KindRange{0, 200};
    case ValueKind::EffectTime: return KindRange{0, 250};
    // Through ValueKindText's formulas, EchoRepeatTime 0 to 100 shows -50 to 50, ReverbTime 0 to
    // 80 shows 0 to 5000, LimiterLevel 0 to 34 shows -20 to 14, and Delay 0 to 500 shows 0 to 50.
    case ValueKind::ReverbTime: return KindRange{0, 80};
    case ValueKind::LimiterLevel: return KindRange{0, 34};
    case ValueKind::LimiterRatio: return KindRange{0, RatioSteps - 1};
    case ValueKind::LimiterRelease: return KindRange{0, ReleaseSteps - 1};
    case ValueKind::LimiterAttack: return KindRange{0, AttackSteps - 1};
    case ValueKind::Delay: return KindRange{0, 500};
    case ValueKind::SubFilterQ: return KindRange{0, 23};
    default: return std::nullopt;
  }
}

std::optional<std::string> ValueKindText(ValueKind kind, double x) {
  switch (kind) {
    case ValueKind::Frequency: return Entry(FrequencyScale, Step(x));
    // Gain uses x without Step, so a fractional step gives a fractional dB value.
    case ValueKind::Gain: return GainText(x);
    case ValueKind::Q:
    // SubFilterQ shares the Q table, and only its range keeps it to the lower steps. The Q text
    // here never depends on the band type.
    case ValueKind::SubFilterQ: return Entry(QScale, Step(x));
    case ValueKind::HighPass:
    case ValueKind::EffectHighPass: return HighPassText(Step(x));
    case ValueKind::LowPass: return LowPassText(Step(x));
    case ValueKind::Level: return Whole(x);
    case ValueKind::MixLevel:
    // Both double the step: 100 shows 200.
    case ValueKind::EffectTime: return Whole(2 * x);
    case ValueKind::EchoRepeatTime: return Whole(x - 50);
    case ValueKind::ReverbTime: return Whole(62.5 * x);
    case ValueKind::LimiterLevel: return Whole(x - 20);
    case ValueKind::LimiterRatio: return Entry(RatioScale, Step(x));
    case ValueKind::LimiterRelease: return Entry(ReleaseScale, Step(x));
    case ValueKind::LimiterAttack: return Entry(AttackScale, Step(x));
    // Delay steps are tenths, so 123 shows 12.3.
    case ValueKind::Delay: return FormatDecimals(x / 10, 1);
    default: return std::nullopt;
  }
}

double TextToIndex(ValueKind kind, double value) {
  switch (kind) {
    case ValueKind::Frequency: {
      // The table rises, so the first number not below value is the step at or above it. NaN
      // matches entry 0, since !(number < NaN) is true.
      const auto above = std::find_if(FrequencyNumbers.begin(), FrequencyNumbers.end(),
                                      [value](double number) { return !(number < value); });
      const auto i = static_cast<int>(above - FrequencyNumbers.begin());
      // i is 362 when value is above every entry and 361 when it lies above entry 360; both give
      // the last step.
      if (i >= FrequencySteps - 1) return FrequencySteps - 1;
      // Otherwise the nearer neighbour wins and a tie goes down. 1010 lies 10 from 1000 (step 204)
      // and 10 from 1020 (step 205), so it gives 204, while 1015 gives 205.
      if (i > 0 && value - FrequencyNumbers[i - 1] <= FrequencyNumbers[i] - value) return i - 1;
      return i;
    }
    // This inverts GainNumber: 0 dB gives 120, -24 gives 0 and 12 gives 180, with no clamp.
    case ValueKind::Gain: return RoundHalfEven((value + 24) * 5);
    case ValueKind::Q: {
      const auto above =
          std::find_if(QNumbers.begin(), QNumbers.end(), [value](double number) { return !(number < value); });
      // There is no nearest-step check here: 0.41 gives step 1 (0.42), anything at or below 0.40
      // gives 0, and anything above 128 gives 101, one past the table.
      return static_cast<double>(above - QNumbers.begin());
    }
    default: return value;
  }
}
