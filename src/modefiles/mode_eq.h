#pragma once
// A channel's equaliser bands inside a mode file, by the channel names the command line uses:
// music, music-disco (the Music bands of the Disco bank), mic-a, mic-b, echo, main, sub, center, sur.

#include <optional>
#include <string_view>
#include <vector>

#include "band_defaults.h"
#include "mode_file.h"

struct EqChannelName {
  std::string_view name;
  int channel;
  int bank;  // 0 Sing, 1 Disco
};

const std::vector<EqChannelName>& EqChannelNames();
std::optional<EqChannelName> FindEqChannel(std::string_view name);

// The channel's bands as the file holds them (a cell the file lacks reads 0), and their factory
// values.
std::vector<BandSteps> ModeFileBands(const ModeFileContent& content, const EqChannelName& channel);
std::vector<BandSteps> FlatBands(const EqChannelName& channel);

// Sets the channel's band cells in the content: the file's last line for a cell takes the value (a
// cell the file lacks is added); every other line stays as it was.
void SetModeFileBands(ModeFileContent& content, const EqChannelName& channel, const std::vector<BandSteps>& bands);
