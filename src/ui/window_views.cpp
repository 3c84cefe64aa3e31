/*
 * Looks up the controls the builders made by the PageRow they came from. A row is matched by the
 * identity of its PageRow, by address and type, or by slider name. Every lookup scans the rows of
 * all views in one fixed order and returns the first match, giving null or an empty list when
 * nothing matches. BoundControlsOf gathers these and other view pointers into the PanelControls
 * the binding works on.
 */
#include "window_views.h"

#include "panel.h"
#include "panel_tables.h"

namespace {

// Every row the builders made: the channel pages', the page bar's and the System page's.
std::vector<const RowView*> AllRowViews(const WindowViews& views) {
  // The rows are collected in a fixed order: the channel pages, then the page bar's master
  // volumes, then the System page. The pointers stay valid only as long as none of those vectors
  // changes.
  std::vector<const RowView*> all;
  for (const ChannelPageView& page : views.channelPages)
    for (const RowView& row : page.rows) all.push_back(&row);
  for (const auto* rows : {&views.pageBar.volumes, &views.systemPage.rows})
    for (const RowView& row : *rows) all.push_back(&row);
  return all;
}

// Both the address and the row type must match, because a slider and a list can share an address.
const RowView* RowViewAt(const WindowViews& views, ParamAddress address, RowType type) {
  for (const RowView* built : AllRowViews(views))
    if (built->row->address == address && built->row->type == type) return built;
  return nullptr;
}

// Null when the row is missing or the index is past its last button, so BoundControlsOf can ask
// without checking first.
BmpButton* ButtonOf(const RowView* row, std::size_t index) {
  return row && index < row->buttons.size() ? row->buttons[index] : nullptr;
}

}  // namespace

// Matches by the address of the PageRow, so the caller must pass the same table object the
// builders used; an equal copy will not be found.
const RowView* RowViewOf(const WindowViews& views, const PageRow& row) {
  for (const RowView* built : AllRowViews(views))
    if (built->row == &row) return built;
  return nullptr;
}

std::vector<BmpButton*> RadioButtonsOf(const WindowViews& views, ParamAddress group) {
  for (const RowView* built : AllRowViews(views)) {
    const PageRow& row = *built->row;
    // A Choice row counts as a radio group only if it has buttons; a Choice built as a list has
    // none and is skipped.
    const bool radio = row.type == RowType::Radio || (row.type == RowType::Choice && !row.buttons.empty());
    if (radio && row.address == group) return built->buttons;
  }
  return {};
}

// For each of the three VolumeTriples, the normal, start and limit sliders are found by slider
// name; a name with no slider leaves nullptr in its place.
std::array<VolumeSliders, 3> VolumeTriplesOf(const WindowViews& views) {
  const auto slider = [&](const std::string& name) -> TrackBar* {
    for (const RowView* built : AllRowViews(views))
      if (built->row->type == RowType::Slider && built->row->slider == name) return built->slider;
    return nullptr;
  };
  std::array<VolumeSliders, 3> triples{};
  for (std::size_t i = 0; i < triples.size(); ++i) {
    const VolumeTriple& names = VolumeTriples()[i];
    triples[i] = {slider(names.normal), slider(names.start), slider(names.limit)};
  }
  return triples;
}

PanelControls BoundControlsOf(const WindowViews& views, QWidget& form, PanelWindow& window) {
  PanelControls p;
  p.form = &form;
  p.window = &window;
  p.Example = views.hidden.Example;
  // Null when the window has no button templates.
  p.templates = views.buttonTemplates ? &*views.buttonTemplates : nullptr;
  // The music input button is the first button of the music port row.
  p.SysInput = ButtonOf(RowViewOf(views, MusicPortRow()), 0);
  p.ModeOnImages = views.graph.modeOnImages;
  p.ModeOffImages = views.graph.modeOffImages;
  const BottomBarView& bar = views.graph.bottomBar;
  p.LinkBtn = bar.LinkBtn;
  p.UnLinkBtn = bar.UnLinkBtn;
  p.AutoModeBtn = bar.AutoModeBtn;
  p.ManulModeBtn = bar.ManulModeBtn;
  p.SingModeBtn = bar.SingModeBtn;
  p.DiscoModeBtn = bar.DiscoModeBtn;
  p.EQResetBtn = bar.EQResetBtn;
  p.MusEQAllpassBtn = bar.MusEQAllpassBtn;
  const RowView* micGroup = RowViewOf(views, MicGroupRow());
  p.MicABtn = ButtonOf(micGroup, 0);
  p.MicBBtn = ButtonOf(micGroup, 1);
  p.EQPassLabel = views.graph.EQPassLabel;
  p.EQlabel = views.graph.EQlabel;
  p.MusScrollBox = views.channelPages[MusicPage].bands.scrollBox;
  p.MicScrollBox = views.channelPages[MicPage].bands.scrollBox;
  p.MicPanScrollBar = views.channelPages[MicPage].bands.scroller;
  p.FormPageItem = views.pages;
  p.TopTileGrop = views.pageBar.bar;
  p.AdvPanel1 = views.graph.AdvPanel1;
  p.EQCotrolGrop = views.bandEditor.group;
  p.SingleDiscoGrop = bar.SingleDiscoGrop;
  // The SUB output's filter types and their user-Q sliders.
  const auto list = [&](ParamAddress address) {
    const RowView* row = RowViewAt(views, address, RowType::Choice);
    return row ? row->list : nullptr;
  };
  const auto slider = [&](ParamAddress address) {
    const RowView* row = RowViewAt(views, address, RowType::Slider);
    return row ? row->slider : nullptr;
  };
  p.SubMusHPType = list(SubHighPassTypeAddress);
  p.SubMusLPType = list(SubLowPassTypeAddress);
  p.SubMusHPuserQBar = slider(SubHighPassQAddress);
  p.SubMusLPuserQBar = slider(SubLowPassQAddress);
  p.BandEditorSliders = views.bandEditor.sliders;
  p.BandEditorSpins = views.bandEditor.spins;
  p.BandEditorEdits = views.bandEditor.edits;
  p.COMEQlabel = views.bandEditor.title;
  p.SysUserMangerGrop = views.systemPage.SysUserMangerGrop;
  const RowView* gain = RowViewOf(views, MusicGainRow());
  // The music gain row's group, or null if that row was not built.
  p.SignRzGroup = gain ? gain->group : nullptr;
  p.RzBmpButton138 = views.systemPage.RzBmpButton138;
  p.SysModeBox = views.systemPage.SysModeBox;
  p.PresetModeEdit = views.systemPage.PresetModeEdit;
  p.CurrentModeLabel = views.systemPage.CurrentModeLabel;
  p.FirstCheckGrop = views.lock.FirstCheckGrop;
  p.PanelPassWordEdit = views.lock.PanelPassWordEdit;
  return p;
}
