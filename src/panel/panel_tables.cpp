/*
 * Describes every page of the panel as data: for each row its caption, the parameter address it
 * edits, the names of its slider, read-out pane, spin and phase controls, its range and value
 * kind. Small builders (SliderRow, WithPhase, WithSpin, ButtonRow, ChoiceRow) make rows, and the
 * page builders arrange them into columns by channel and slot. Each table is built once, on its
 * first call, into a function-local static, so the references and pointers handed out stay valid
 * for the rest of the run. AllRows, RadioGroups and VolumeTriples are derived from the other
 * tables and depend on their order.
 */
#include "panel_tables.h"

namespace {

// Fills a slider row; its spin, phase, design and flags keep PageRow's defaults until WithSpin,
// WithPhase or the caller sets them.
PageRow SliderRow(std::string caption, ParamAddress address, std::string slider, int max, std::string pane,
                  ValueKind kind, std::string unit = {}) {
  PageRow row;
  row.caption = std::move(caption);
  row.address = address;
  row.slider = std::move(slider);
  row.max = max;
  row.pane = std::move(pane);
  row.kind = kind;
  row.unit = std::move(unit);
  return row;
}

// Takes the row by value and returns it with a phase button bound to its own address, so it can
// wrap SliderRow directly.
PageRow WithPhase(PageRow row, std::string phase, ParamAddress phaseAddress) {
  row.phase = std::move(phase);
  row.phaseAddress = phaseAddress;
  return row;
}

// Adds the spin buttons beside the pane; design is 1 unless the caller passes another value
// (FilterRow passes 100, UserQRow 15).
PageRow WithSpin(PageRow row, std::string spin, int design = 1) {
  row.spin = std::move(spin);
  row.design = design;
  return row;
}

// Each RowButton carries a control name and caption; Toggle rows also give each button its own
// address, since AddRow binds a toggle's buttons one by one.
PageRow ButtonRow(RowType type, std::string caption, ParamAddress address, std::vector<RowButton> buttons) {
  PageRow row;
  row.type = type;
  row.caption = std::move(caption);
  row.address = address;
  row.buttons = std::move(buttons);
  return row;
}

// list names the combo box control, and items are the texts it offers, in index order.
PageRow ChoiceRow(std::string caption, ParamAddress address, std::string list, std::vector<std::string> items) {
  PageRow row;
  row.type = RowType::Choice;
  row.caption = std::move(caption);
  row.address = address;
  row.list = std::move(list);
  row.items = std::move(items);
  return row;
}

// Filter type texts in list order; items 3 and 4 are the "USER" types whose Q rows UserQRow adds.
const std::vector<std::string> FilterTypes{
    UI_TEXT_NOOP("Panel", "Besell 24dB"), UI_TEXT_NOOP("Panel", "Butterworth 24dB"),
    UI_TEXT_NOOP("Panel", "Link Riley 24dB"), UI_TEXT_NOOP("Panel", "USER 12dB"), UI_TEXT_NOOP("Panel", "USER 24dB")};

// A high-pass frequency row: the slider starts at 100 and its pane has spin buttons.
PageRow FilterRow(std::string caption, ParamAddress address, std::string slider, std::string pane, std::string spin) {
  // Every row made here gets maximum 143, the HighPass value kind and design 100.
  return WithSpin(SliderRow(std::move(caption), address, std::move(slider), 143, std::move(pane), ValueKind::HighPass),
                  std::move(spin), 100);
}

// The user Q of a SUB filter type: usable only with the "USER" types.
PageRow UserQRow(std::string caption, ParamAddress address, std::string name, std::string spin) {
  // Control names come from one stem: "SubMusHPuserQ" gives "SubMusHPuserQBar" and
  // "SubMusHPuserQPane"; maximum 23, design 15.
  PageRow row = WithSpin(SliderRow(std::move(caption), address, name + "Bar", 23, name + "Pane", ValueKind::SubFilterQ),
                         std::move(spin), 15);
  row.disabled = true;
  return row;
}

// One column: the music port radio pair, then the input gain list; MusicPortRow and MusicGainRow
// index this order.
std::vector<RowColumn> MusicRows() {
  PageRow port = ButtonRow(RowType::Radio, UI_TEXT_NOOP("Panel", "Music Port："), MusicPortAddress,
                           {{"SysInput", "1"}, {"SysInput2", "2"}});
  // The first port button also fills the read-out cell, so AddRow binds "SysInput" in both layers.
  port.readout = "SysInput";
  PageRow gain = ChoiceRow(UI_TEXT_NOOP("Panel", "Music Gain："), MusicInputGainAddress, "SysMusInputLevelBox",
                           {"0dB", "3dB", "6dB"});
  // The gain list also carries three hidden radio buttons; because the row is a Choice with
  // buttons, RadioGroups makes a group of them for the same address.
  gain.group = "SignRzGroup";
  gain.buttons = {{"SysMusInputLevel", "0dB"}, {"SysMusInputLevel2", "3dB"}, {"SysMusInputLevel3", "6dB"}};
  return {{port, gain}};
}

// One column: the group pair, the FBE radio at slot 1 of channel 1, and the HPF at slot 0;
// MicGroupRow relies on the pair coming first.
std::vector<RowColumn> MicRows() {
  PageRow group =
      ButtonRow(RowType::Pair, UI_TEXT_NOOP("Panel", "MIC(Group choose)："), 0,
                {{"MicABtn", UI_TEXT_NOOP("Panel", "MIC A group")}, {"MicBBtn", UI_TEXT_NOOP("Panel", "MIC B group")}});
  group.bound = false;  // the group only chooses which MIC channel the page shows
  PageRow fbe = ButtonRow(RowType::Radio, UI_TEXT_NOOP("Panel", "MIC FBE："), MakeAddress(1, 1),
                          {{"MicFBERadioBtn1", UI_TEXT_NOOP("Panel", "OFF")},
                           {"MicFBERadioBtn2", "1"},
                           {"MicFBERadioBtn3", "2"},
                           {"MicFBERadioBtn4", "3"}});
  PageRow hpf = FilterRow(UI_TEXT_NOOP("Panel", "MIC HPF："), MakeAddress(1, 0), "MicHPFreBar", "MicHPFrePane",
                          "MicHPFreUpDownBtn");
  return {{group, fbe, hpf}};
}

// The captions of an effect column's own rows: its level in the MIC mix, its high- and low-pass.
struct EffectCaptions {
  const char* level;
  const char* highPass;
  const char* lowPass;
};

// The rows the Echo and Reverb columns share: effect and direct levels with phase buttons, then the
// high- and low-pass frequencies.
RowColumn EffectColumn(int channel, const std::string& p, const EffectCaptions& captions, int highPassSlot) {
  const auto at = [&](int slot) { return MakeAddress(channel, slot); };
  RowColumn rows;
  rows.push_back(
      WithPhase(SliderRow(captions.level, at(1), p + "EffLevelBar", 100, p + "EffLevelPane", ValueKind::Level, "%"),
                p + "EffPhaseBtn", at(0)));
  rows.push_back(WithPhase(SliderRow(UI_TEXT_NOOP("Panel", "MIC Direct Level："), at(3), p + "DirectLevelBar", 100,
                                     p + "DirectLevelPane", ValueKind::Level, "%"),
                           p + "DirectPhaseBtn", at(2)));
  rows.push_back(WithSpin(
      SliderRow(captions.highPass, at(highPassSlot), p + "HPFreBar", 241, p + "HPFrePane", ValueKind::EffectHighPass),
      p + "HPFreUpDownBtn"));
  rows.push_back(WithSpin(
      SliderRow(captions.lowPass, at(highPassSlot + 1), p + "LPFreBar", 194, p + "LPFrePane", ValueKind::LowPass),
      p + "LPFreUpDownBtn"));
  return rows;
}

// Column 0 is Echo on channel 3, column 1 Reverb on channel 4; after the four shared rows each
// gets its own time rows appended.
std::vector<RowColumn> EffectRows() {
  const auto echo = [](int slot) { return MakeAddress(3, slot); };
  const auto reverb = [](int slot) { return MakeAddress(4, slot); };
  std::vector<RowColumn> columns{
      EffectColumn(3, "Echo",
                   {UI_TEXT_NOOP("Panel", "MIC Echo Level："), UI_TEXT_NOOP("Panel", "Echo HPF："),
                    UI_TEXT_NOOP("Panel", "Echo LPF：")},
                   4),
      EffectColumn(4, "Rvb",
                   {UI_TEXT_NOOP("Panel", "MIC Reverb Level："), UI_TEXT_NOOP("Panel", "Reverb HPF："),
                    UI_TEXT_NOOP("Panel", "Reverb LPF：")},
                   6)};
  // columns[1][1] is Reverb's direct-level row; with phaseReadout set, AddRow binds the phase
  // button in both the primary and read-out layers, while Echo's empty phaseReadout leaves the
  // placeholder in its read-out cell.
  columns[1][1].phaseReadout = columns[1][1].phase;  // the reverb's direct phase is its own read-out
  // Echo's own rows use slots 6, 7, 8, 10 and 9, in display order rather than slot order.
  columns[0].push_back(SliderRow(UI_TEXT_NOOP("Panel", "Echo PRE Delay："), echo(6), "EchoPreDelayBar", 125,
                                 "EchoPreDelayPane", ValueKind::EffectTime, "ms"));
  columns[0].push_back(SliderRow(UI_TEXT_NOOP("Panel", "Echo Delay Time："), echo(7), "EchoTimeBar", 250,
                                 "EchoTimePane", ValueKind::EffectTime, "ms"));
  columns[0].push_back(SliderRow(UI_TEXT_NOOP("Panel", "Echo Repeat："), echo(8), "EchoRepeatBar", 90, "EchoRepeatPane",
                                 ValueKind::Level, "%"));
  columns[0].push_back(SliderRow(UI_TEXT_NOOP("Panel", "Echo R CH PRE Delay："), echo(10), "EchoRPreDelayBar", 50,
                                 "EchoRPreDelayPane", ValueKind::Level, "%"));
  columns[0].push_back(SliderRow(UI_TEXT_NOOP("Panel", "Echo R CH Delay Time："), echo(9), "EchoRTimeBar", 100,
                                 "EchoRTimePane", ValueKind::EchoRepeatTime, "%"));
  // Reverb's pre-delay sits at slot 5 and its time at 4, below its filters at 6 and 7.
  columns[1].push_back(SliderRow(UI_TEXT_NOOP("Panel", "Reverb PRE Delay："), reverb(5), "RvbPreDelayBar", 100,
                                 "RvbPreDelayPane", ValueKind::EffectTime, "ms"));
  columns[1].push_back(SliderRow(UI_TEXT_NOOP("Panel", "Reverb Time："), reverb(4), "RvbTimeBar", 80, "RvbTimePane",
                                 ValueKind::ReverbTime, "ms"));
  return columns;
}

// The output pages share one scheme: mix levels with phase buttons, the limiter, the filters, the
// delays and the mutes; they differ in which of these they have and where the limiter starts.
struct OutputPage {
  const char* prefix;
  int channel;
  int levels;  // Music, MIC, Echo, Reverb: all four or the first two
  int levelMax;
  int limiterSlot;  // attack; release, level and ratio follow
  bool slope;       // a high-pass slope choice
  bool stereo;      // left and right delays and mutes
};

// Builds two columns. Example, Main ({"Main", 5, 4, 100, 20, true, true}): mix levels at slots 0,
// 4, 8, 12 with phases at 2, 6, 10, 14; limiter attack 20, release 21, level 22, ratio 23; Music
// HPF 16 and slope 18; delays 24 and 25; mutes 26 and 27. Sur, with its limiter at 18, has delays
// 22 and 23 and mutes 24 and 25.
std::vector<RowColumn> OutputRows(const OutputPage& page) {
  const std::string p = page.prefix;
  const auto at = [&](int slot) { return MakeAddress(page.channel, slot); };
  RowColumn levels;
  static const std::array<std::pair<const char*, const char*>, 4> mixes{
      {{UI_TEXT_NOOP("Panel", "Music Level："), "Mus"},
       {UI_TEXT_NOOP("Panel", "MIC Level："), "Mic"},
       {UI_TEXT_NOOP("Panel", "Echo Level："), "Echo"},
       {UI_TEXT_NOOP("Panel", "Reverb Level："), "Rvb"}}};
  // Level i sits at slot 4*i and its phase at 4*i+2: i = 2 on Main gives "MainEchoLevelBar" at 8
  // and "MainEchoPhaseBtn" at 10. With two levels (SUB) the loop stops after MIC.
  for (int i = 0; i < page.levels; ++i) {
    const std::string role = p + mixes[i].second;
    levels.push_back(WithPhase(SliderRow(mixes[i].first, at(4 * i), role + "LevelBar", page.levelMax,
                                         role + "LevelPane", ValueKind::MixLevel, "%"),
                               role + "PhaseBtn", at(4 * i + 2)));
  }
  // Shown as level, attack, release, ratio, while the slots run attack l, release l+1, level l+2,
  // ratio l+3.
  const int l = page.limiterSlot;
  levels.push_back(SliderRow(UI_TEXT_NOOP("Panel", "Limit Level："), at(l + 2), p + "RmsLevelBar", 34,
                             p + "RmsLevelPane", ValueKind::LimiterLevel, "dBu"));
  levels.push_back(SliderRow(UI_TEXT_NOOP("Panel", "Attack Time："), at(l), p + "RmsAttackBar", 15, p + "RmsAttackPane",
                             ValueKind::LimiterAttack, "ms"));
  levels.push_back(SliderRow(UI_TEXT_NOOP("Panel", "Release Time："), at(l + 1), p + "RmsReleaseBar", 7,
                             p + "RmsReleasePane", ValueKind::LimiterRelease, UI_TEXT_NOOP("Panel", "Atk x")));
  levels.push_back(SliderRow(UI_TEXT_NOOP("Panel", "Ratio："), at(l + 3), p + "RmsRatioBar", 40, p + "RmsRatioPane",
                             ValueKind::LimiterRatio));

  // Built before the filters so their place can follow the page: closing column 0 on SUB,
  // following the filters elsewhere.
  RowColumn delays;
  if (page.stereo) {
    delays.push_back(SliderRow(UI_TEXT_NOOP("Panel", "L CH Delay："), at(l + 4), p + "LdelayBar", 500, p + "LdelayPane",
                               ValueKind::Delay, "ms"));
    delays.push_back(SliderRow(UI_TEXT_NOOP("Panel", "R CH Delay："), at(l + 5), p + "RdelayBar", 500, p + "RdelayPane",
                               ValueKind::Delay, "ms"));
  } else {
    delays.push_back(SliderRow(UI_TEXT_NOOP("Panel", "Delay："), at(l + 4), p + "delayBar", 500, p + "delayPane",
                               ValueKind::Delay, "ms"));
  }
  // Address 0 goes unused, as AddRow binds a Toggle row's buttons each at its own address; mono
  // pages mute at l+5, stereo pages at l+6 and l+7.
  PageRow mutes = ButtonRow(RowType::Toggle, "", 0, {});
  if (page.stereo) {
    mutes.buttons.push_back({p + "LmuteBtn", UI_TEXT_NOOP("Panel", "L CH Mute"), at(l + 6)});
    mutes.buttons.push_back({p + "RmuteBtn", UI_TEXT_NOOP("Panel", "R CH Mute"), at(l + 7)});
  } else {
    mutes.buttons.push_back({p + "muteBtn", UI_TEXT_NOOP("Panel", "Mute"), at(l + 5)});
  }

  RowColumn filters;
  if (page.channel == 6) {  // SUB: the delay closes the first column; high- and low-pass with types and Q
    levels.push_back(delays.front());
    // SUB's frequencies sit at slots 10 and 16, while its filter types and user Q use their own
    // named addresses.
    filters.push_back(
        FilterRow(UI_TEXT_NOOP("Panel", "HPF："), at(10), "SubMusHPFreBar", "SubMusHPFrePane", "SubHPFreUpDownBtn"));
    filters.push_back(
        ChoiceRow(UI_TEXT_NOOP("Panel", "HPF Mode："), SubHighPassTypeAddress, "SubMusHPType", FilterTypes));
    filters.push_back(
        UserQRow(UI_TEXT_NOOP("Panel", "HPF Q："), SubHighPassQAddress, "SubMusHPuserQ", "SubMusHPuserQUpDownBtn"));
    filters.push_back(
        FilterRow(UI_TEXT_NOOP("Panel", "LPF："), at(16), "SubMusLPFreBar", "SubMusLPFrePane", "SubLPFreUpDownBtn"));
    filters.push_back(
        ChoiceRow(UI_TEXT_NOOP("Panel", "LPF Mode："), SubLowPassTypeAddress, "SubMusLPType", FilterTypes));
    filters.push_back(
        UserQRow(UI_TEXT_NOOP("Panel", "LPF Q："), SubLowPassQAddress, "SubMusLPuserQ", "SubMusLPuserQUpDownBtn"));
  } else {
    filters.push_back(FilterRow(UI_TEXT_NOOP("Panel", "Music HPF："), at(16), p + "MusHPFreBar", p + "MusHPFrePane",
                                p + "HPFreUpDownBtn"));
    if (page.slope) {
      filters.push_back(ButtonRow(
          RowType::Radio, UI_TEXT_NOOP("Panel", "Filter Slope："), at(18),
          {{p + "MusHPslope", UI_TEXT_NOOP("Panel", "12dB")}, {p + "MusHPslope2", UI_TEXT_NOOP("Panel", "24dB")}}));
      // The 24dB button also fills the slope's read-out cell.
      filters.back().readout = p + "MusHPslope2";
    }
    filters.insert(filters.end(), delays.begin(), delays.end());
  }
  // The mutes close column 1 on every output page.
  filters.push_back(mutes);
  std::vector<RowColumn> columns(2);
  columns[0] = std::move(levels);
  columns[1] = std::move(filters);
  return columns;
}

// Three rows on channel 9, one each for Mus, Mic and Eff, all with maximum 84 and ValueKind::None;
// names join "Sys", the channel and role, as in "SysMusNormalVolBar". place is stored as
// triplePlace and design as the row's design.
std::vector<PageRow> VolumeRows(const std::array<const char*, 3>& captions, const char* role, int place, int design,
                                const std::array<int, 3>& slots) {
  static const std::array<const char*, 3> channels{"Mus", "Mic", "Eff"};
  std::vector<PageRow> rows;
  for (int i = 0; i < 3; ++i) {
    const std::string name = std::string("Sys") + channels[i] + role;
    PageRow row = SliderRow(captions[i], MakeAddress(9, slots[i]), name + "Bar", 84, name + "Pane", ValueKind::None);
    row.design = design;
    row.triplePlace = place;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

// Indexed by the enum's value, so entries must follow BandPart's order as the trailing comments
// name it; only ModeBox and the three edits get a value kind, and only the edits a text.
const BandPartDesign& DesignOf(BandPart part) {
  static const std::array<BandPartDesign, BandPartCount> designs{{
      {ValueKind::None, ""},              // PointLabel
      {ValueKind::None, ""},              // PeqImage
      {ValueKind::None, ""},              // LsqImage
      {ValueKind::None, ""},              // HsqImage
      {ValueKind::ComboItem, ""},         // ModeBox
      {ValueKind::None, ""},              // GainBar
      {ValueKind::Gain, "-24.0dB"},       // GainEdit
      {ValueKind::Frequency, "20000.0"},  // FreEdit
      {ValueKind::Q, "128.00"},           // QEdit
      {ValueKind::None, ""},              // GainSpin
      {ValueKind::None, ""},              // FreSpin
      {ValueKind::None, ""},              // QSpin
  }};
  return designs[static_cast<std::size_t>(part)];
}

// roles follows BandPart's order. The prefix is labelPrefix for the point label, spinPrefix for
// GainSpin and every part after it (the three spins), and prefix otherwise; FreEdit of band 3
// gives prefix + "FreEdit3".
std::string BandControlName(const EqGroup& group, BandPart part, int band) {
  static const std::array<const char*, BandPartCount> roles{
      "EQPointLabel", "PEQBtn",  "LSQBtn", "HSQBtn",        "ModeBox",      "EQGainBar",
      "GainEdit",     "FreEdit", "QEdit",  "GainUpDownBtn", "FreUpDownBtn", "QUpDownBtn"};
  const int index = static_cast<int>(part);
  const char* prefix = part == BandPart::PointLabel ? group.labelPrefix
                       : part >= BandPart::GainSpin ? group.spinPrefix
                                                    : group.prefix;
  return std::string(prefix) + roles[index] + std::to_string(band);
}

// Handles 15 and 16 are the filter handles; every other handle is numbered from 1: 0 gives "EP1",
// 14 gives "EP15".
std::string GraphHandleName(int handle) {
  if (handle == 15) return "HPF";
  if (handle == 16) return "LPF";
  return "EP" + std::to_string(handle + 1);
}

// Pages 0..6 in this order: Music, MIC, effects, Main, Center, SUB, Surround; a page outside that
// range gets the empty list.
const std::vector<RowColumn>& PageRows(int page) {
  static const std::array<std::vector<RowColumn>, 7> pages{
      MusicRows(),
      MicRows(),
      EffectRows(),
      OutputRows({"Main", 5, 4, 100, 20, true, true}),
      OutputRows({"Center", 7, 4, 100, 20, true, false}),
      OutputRows({"Sub", 6, 2, 200, 20, false, false}),
      OutputRows({"Sur", 8, 4, 100, 18, false, true}),
  };
  static const std::vector<RowColumn> none;
  return page >= 0 && page < static_cast<int>(pages.size()) ? pages[page] : none;
}

// Relies on MicRows putting the group row first in its only column.
const PageRow& MicGroupRow() { return PageRows(1)[0][0]; }

// The gain row is second in MusicRows' column, the port row first.
const PageRow& MusicGainRow() { return PageRows(0)[0][1]; }

const PageRow& MusicPortRow() { return PageRows(0)[0][0]; }

// Master volumes at slots 32, 33 and 34 of channel 9, with place 0 and design 10.
const std::vector<PageRow>& MasterVolumeRows() {
  static const std::vector<PageRow> rows =
      VolumeRows({UI_TEXT_NOOP("Panel", "Music"), UI_TEXT_NOOP("Panel", "MIC"), UI_TEXT_NOOP("Panel", "Effect")},
                 "NormalVol", 0, 10, {32, 33, 34});
  return rows;
}

// Interleaved per channel as start then limit: Mus 6 and 7, Mic 8 and 9, Eff 10 and 11;
// VolumeTriples reads them at 2i and 2i+1.
const std::vector<PageRow>& VolumeManagementRows() {
  static const std::vector<PageRow> rows = [] {
    const std::vector<PageRow> starts =
        VolumeRows({UI_TEXT_NOOP("Panel", "Music Start："), UI_TEXT_NOOP("Panel", "MIC Start："),
                    UI_TEXT_NOOP("Panel", "Effect Start：")},
                   "StartVol", 1, 50, {6, 8, 10});
    const std::vector<PageRow> limits =
        VolumeRows({UI_TEXT_NOOP("Panel", "Music Limit："), UI_TEXT_NOOP("Panel", "MIC Limit："),
                    UI_TEXT_NOOP("Panel", "Effect Limit：")},
                   "MaxVol", 2, 50, {7, 9, 11});
    std::vector<PageRow> all;
    for (int i = 0; i < 3; ++i) {
      all.push_back(starts[i]);
      all.push_back(limits[i]);
    }
    return all;
  }();
  return rows;
}

// The user level and key lock radios; RadioGroups turns each into a group.
const std::vector<PageRow>& SystemRadioRows() {
  static const std::vector<PageRow> rows{
      ButtonRow(
          RowType::Radio, UI_TEXT_NOOP("Panel", "Choose：User/Administrators Mode"), UserLevelAddress,
          {{"SysUserBtn", UI_TEXT_NOOP("Panel", "User")}, {"SysManagerBtn", UI_TEXT_NOOP("Panel", "Administrators")}}),
      ButtonRow(
          RowType::Radio, UI_TEXT_NOOP("Panel", "Auto Key Lock"), KeyLockAddress,
          {{"SysPanelBtn1", UI_TEXT_NOOP("Panel", "Disable")}, {"SysPanelBtn2", UI_TEXT_NOOP("Panel", "Enable")}}),
  };
  return rows;
}

// A single list row for presets, holding 16 items "1-" to "16-" until it is refreshed.
const PageRow& PresetRow() {
  static const PageRow row = [] {
    std::vector<std::string> items;
    for (int k = 1; k <= 16; ++k) items.push_back(std::to_string(k) + "-");  // the list before the first refresh
    return ChoiceRow(UI_TEXT_NOOP("Panel", "Equipment Mode："), PresetRecallAddress, "SysModeBox", std::move(items));
  }();
  return row;
}

// Of these five rows only autoManual, singDisco and pass are bound; the others have bound set
// false so AddRow skips them.
const std::vector<PageRow>& BottomBarRows() {
  static const std::vector<PageRow> rows = [] {
    PageRow link =
        ButtonRow(RowType::Pair, "", 0,
                  {{"LinkBtn", UI_TEXT_NOOP("Panel", "Connect")}, {"UnLinkBtn", UI_TEXT_NOOP("Panel", "Disconnect")}});
    link.bound = false;  // the link pair drives the session, not a parameter
    PageRow autoManual =
        ButtonRow(RowType::Pair, "", MakeAddress(0, 0),
                  {{"AutoModeBtn", UI_TEXT_NOOP("Panel", "Manual")}, {"ManulModeBtn", UI_TEXT_NOOP("Panel", "Auto")}});
    autoManual.readout = "ManulModeBtn";
    PageRow singDisco =
        ButtonRow(RowType::Pair, "", MakeAddress(0, 1),
                  {{"SingModeBtn", UI_TEXT_NOOP("Panel", "Sing")}, {"DiscoModeBtn", UI_TEXT_NOOP("Panel", "Disco")}});
    // With primary set, AddRow binds DiscoModeBtn rather than the first button in the primary
    // cell, and SingModeBtn in the read-out cell.
    singDisco.primary = "DiscoModeBtn";
    singDisco.readout = "SingModeBtn";
    PageRow reset = ButtonRow(RowType::Toggle, "", 0, {{"EQResetBtn", UI_TEXT_NOOP("Panel", "EQ Reset")}});
    reset.bound = false;  // a command: it resets the bands of the page on show
    // UI_TEXT_NOOP("Panel", "EQ pass") follows the page on show; the design binds it to the Music channel's EQ-pass
    // slot.
    PageRow pass =
        ButtonRow(RowType::Toggle, "", 0, {{"MusEQAllpassBtn", UI_TEXT_NOOP("Panel", "EQ pass"), MakeAddress(0, 3)}});
    return std::vector<PageRow>{link, autoManual, singDisco, reset, pass};
  }();
  return rows;
}

// Pages before SystemPage, then the master volumes, volume management, System radios, bottom bar
// and preset row; the pointers point into the function-local statics above, which outlive every
// caller.
const std::vector<const PageRow*>& AllRows() {
  // Listed once: the settings sheet looks a row up for every cell of a mode file.
  static const std::vector<const PageRow*> all = [] {
    std::vector<const PageRow*> rows;
    for (int page = 0; page < SystemPage; ++page)
      for (const RowColumn& column : PageRows(page))
        for (const PageRow& row : column) rows.push_back(&row);
    for (const auto* table : {&MasterVolumeRows(), &VolumeManagementRows(), &SystemRadioRows(), &BottomBarRows()})
      for (const PageRow& row : *table) rows.push_back(&row);
    rows.push_back(&PresetRow());
    return rows;
  }();
  return all;
}

// One group per Radio row and per Choice row with buttons (the music gain), in AllRows' order;
// Pair rows such as the MIC group or the mode pairs make none.
const std::vector<RadioGroup>& RadioGroups() {
  static const std::vector<RadioGroup> groups = [] {
    std::vector<RadioGroup> all;
    for (const PageRow* row : AllRows()) {
      // A radio row, or the hidden radio buttons beside a list that edits the same parameter.
      if (row->type != RowType::Radio && !(row->type == RowType::Choice && !row->buttons.empty())) continue;
      RadioGroup group{row->address, {}};
      for (const RowButton& button : row->buttons) group.buttons.push_back(button.name);
      all.push_back(std::move(group));
    }
    return all;
  }();
  return groups;
}

// Linear search: the first group with that address wins, and null means none.
const RadioGroup* RadioGroupOf(ParamAddress address) {
  for (const RadioGroup& group : RadioGroups())
    if (group.address == address) return &group;
  return nullptr;
}

// Entry i gathers channel i's master, start and limit sliders: i = 1 gives "SysMicNormalVolBar",
// "SysMicStartVolBar" and "SysMicMaxVolBar".
const std::array<VolumeTriple, 3>& VolumeTriples() {
  static const std::array<VolumeTriple, 3> triples = [] {
    std::array<VolumeTriple, 3> all;
    const std::vector<PageRow>& managed = VolumeManagementRows();  // start, limit, start, limit, ...
    for (std::size_t i = 0; i < all.size(); ++i)
      all[i] = {MasterVolumeRows()[i].slider, managed[2 * i].slider, managed[2 * i + 1].slider};
    return all;
  }();
  return triples;
}
