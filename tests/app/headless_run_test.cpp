// dsp-panel --backup and --restore as an installer's script runs them: no display, the simulator on a
// pseudo-terminal or a loopback TCP port, the exit status and stderr lines read, the files checked.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "mode_library.h"
#include "mode_line.h"
#include "sim_process.h"
#include "temp_folder.h"

namespace {

// The exit statuses the program documents.
constexpr int Done = 0, Usage = 1, NoDevice = 2, DamagedFile = 3, DeviceDisagrees = 4, FileNotWritten = 5,
              OutOfRange = 6;

// Every line the program writes starts with its name.
void ExpectOneVoice(const std::string& err) {
  std::size_t start = 0;
  while (start < err.size()) {
    const std::size_t end = err.find('\n', start);
    EXPECT_EQ(err.compare(start, 11, "dsp-panel: "), 0) << err.substr(start, end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

struct Outcome {
  int status = -1;
  std::string err;
};

class HeadlessRunTest : public ::testing::Test {
 protected:
  // Runs the panel with the arguments and no display at all.
  Outcome Panel(const std::string& arguments) {
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '") +
                                DSP_PANEL_PROGRAM + "' " + arguments + " 2>'" + (folder / "stderr").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(folder / "stderr")};
  }
  std::string File(const char* name) { return "'" + (folder / name).string() + "'"; }
  static std::string Port(const SimProcess& sim) { return " --port '" + sim.Path() + "'"; }

  ModeFileContent Content(const char* name) {
    const ModeFileReport report = CheckModeFile(folder / name);
    EXPECT_TRUE(report.result.ok()) << name << ": " << report.result.detail;
    return report.content;
  }

  TempFolder folder;
};

TEST_F(HeadlessRunTest, BacksUpAndRestoresAChangedSetOverAPseudoTerminal) {
  SimProcess sim({"--no-pace"});
  ASSERT_FALSE(sim.Path().empty());
  const Outcome backup = Panel("--backup " + File("before.Nddt") + Port(sim));
  ASSERT_EQ(backup.status, Done) << backup.err;
  EXPECT_NE(backup.err.find("dsp-panel: the device answered on " + sim.Path() + "; downloading its set\n"),
            std::string::npos)
      << backup.err;
  ExpectOneVoice(backup.err);
  EXPECT_NE(backup.err.find("dsp-panel: saved 513 values to "), std::string::npos) << backup.err;
  ModeFileContent content = Content("before.Nddt");
  ASSERT_EQ(content.values.size(), 513u);
  EXPECT_NE(content.values[5].value, 0) << "the device's band frequencies came down";

  // Two changed cells, one in each bank of the Music page: the restore reads them back.
  content.values[5].value += 3;
  content.values[60].value = 20;  // Disco band 1 shelving Q, within its 0 to 28
  WriteBytes(folder / "changed.Nddt", EncodeModeFile(content));
  const Outcome restore = Panel("--restore " + File("changed.Nddt") + Port(sim));
  ASSERT_EQ(restore.status, Done) << restore.err;
  for (const char* line : {"dsp-panel: uploading the file's set\n", "dsp-panel: reading the device again\n",
                           "the device holds every value of "})
    EXPECT_NE(restore.err.find(line), std::string::npos) << line << " in " << restore.err;
  EXPECT_EQ(restore.err.find("Download..."), std::string::npos) << restore.err;
  ExpectOneVoice(restore.err);
}

TEST_F(HeadlessRunTest, EachFailureHasItsOwnStatusAndSaysWhy) {
  SimProcess sim({"--no-pace"});
  ASSERT_FALSE(sim.Path().empty());
  SimProcess silent({"--no-pace", "--silent-after", "0"});
  ASSERT_FALSE(silent.Path().empty());
  SimProcess fallsSilent({"--no-pace", "--cut-after", "300"});  // switched off during the download
  ASSERT_FALSE(fallsSilent.Path().empty());
  DeviceTableCells table{};
  ModeFileContent content = ModeFileContentOf(table);
  WriteBytes(folder / "good.Nddt", EncodeModeFile(content));
  content.values[7].value = 70000;  // a value the two bytes on the wire cannot carry
  WriteBytes(folder / "too-big.Nddt", EncodeModeFile(content));
  std::string damaged = ReadBytes(folder / "good.Nddt");
  const std::size_t checksumLine = damaged.rfind("\r\n", damaged.size() - 3) + 2;
  damaged.replace(checksumLine, std::string::npos, EncodeModeLine("CCCCK: 300") + "\r\n");
  WriteBytes(folder / "damaged.Nddt", damaged);

  const struct {
    std::string arguments;
    int status;
    std::string says;
  } cases[] = {
      {"--restore " + File("too-big.Nddt") + Port(sim), OutOfRange, "Music, band 1, Q, 70000 outside 0 to 100"},
      {"--restore " + File("too-big.Nddt") + " --force" + Port(sim), DeviceDisagrees,
       "Music, band 1, Q: file 128.00, device "},
      {"--restore " + File("damaged.Nddt") + Port(sim), DamagedFile, "数据文件损坏!"},
      {"--restore " + File("missing.Nddt") + Port(sim), DamagedFile, "文件不存在"},
      // The failure's heading, then each port tried on a line of its own with why it failed.
      {"--backup " + File("x.Nddt") + " --port /dev/no-such-device --port tcp://127.0.0.1:1", NoDevice,
       "dsp-panel: Connect Failure!\n"
       "dsp-panel: /dev/no-such-device: the device file /dev/no-such-device does not exist\n"
       "dsp-panel: tcp://127.0.0.1:1: connection refused\n"},
      {"--backup " + File("x.Nddt") + " --paced-link --port /dev/no-such-device", NoDevice,
       "/dev/no-such-device: the device file /dev/no-such-device does not exist"},
      {"--backup " + File("x.Nddt") + Port(silent), NoDevice,
       "dsp-panel: Connect Failure!\ndsp-panel: " + silent.Path() + ": no answer in 1 s\n"},
      {"--backup " + File("x.Nddt") + Port(fallsSilent), NoDevice,
       "dsp-panel: " + fallsSilent.Path() + ": the device stopped answering during the transfer\n"},
      {"--backup " + File("x.Nddt") + " --port tcp://127.0.0.1:1", NoDevice, "tcp://127.0.0.1:1: connection refused"},
      {"--backup " + File("x.Nddt") + " --port tcp://no-such-host.invalid:4001", NoDevice,
       "tcp://no-such-host.invalid:4001: no such host"},
      {"--restore " + File("good.Nddt") + " --port tcp://127.0.0.1", Usage, "tcp://HOST:PORT"},
      {"--backup " + File("no-folder/x.Nddt") + Port(sim), FileNotWritten, "no-folder does not exist"},
      {"--backup " + File("x.Nddt") + " --restore " + File("good.Nddt"), Usage, "exclude each other"},
      {"--backup " + File("x.Nddt") + " --demo", Usage, "--demo"},
      {"--backup " + File("x.Nddt") + Port(sim) + " --log " + File("no-folder/log.txt"), Usage,
       "cannot be opened for appending"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Panel(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    ExpectOneVoice(run.err);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.Nddt"));
}

// --log: the diagnostic log goes to the file as the run writes it, each line with its time stamp,
// after what the file already held.
TEST_F(HeadlessRunTest, LogOptionAppendsTheDiagnosticLogWithTimeStamps) {
  SimProcess sim({"--no-pace"});
  ASSERT_FALSE(sim.Path().empty());
  WriteBytes(folder / "log.txt", "earlier run\n");
  const Outcome backup = Panel("--backup " + File("x.Nddt") + Port(sim) + " --log " + File("log.txt"));
  ASSERT_EQ(backup.status, Done) << backup.err;
  const std::string log = ReadBytes(folder / "log.txt");
  EXPECT_TRUE(log.starts_with("earlier run\n")) << log.substr(0, 200);
  const std::regex bodyLine(R"(\n\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} 缓存长度K:C:L=)");
  EXPECT_TRUE(std::regex_search(log, bodyLine)) << log.substr(0, 400);
}

// Without any display, a command line that is wrong in any way says why and ends with 1, whether
// or not it asked for a window: nothing reaches the window system.
TEST_F(HeadlessRunTest, AMistakenCommandLineSaysWhyWithoutADisplay) {
  const struct {
    std::string arguments;
    const char* says;
  } cases[] = {
      {"--bakup " + File("x.Nddt") + " --port P", "Unknown option 'bakup'"},
      {"--port", "Missing value after '--port'"},
      {"--frobnicate", "Unknown option 'frobnicate'"},
      {"--port tcp://rack-7", "--port tcp://rack-7: not a network address of the form tcp://HOST:PORT"},
      {"--demo stray", "unexpected argument 'stray'"},
      {"--force --port P", "--force goes with --restore only"},
      {"-platform offscreen --frobnicate", "dsp-panel: Unknown option 'frobnicate'."},  // Qt's own are no mistake
      {"--headless --port P", "--headless and --serve go together, with one --port per device"},
      {"--headless --serve 8080", "--headless and --serve go together, with one --port per device"},
      {"--headless --serve nine --port P", "--serve nine: give [ADDRESS:]PORT"},
      {"--headless --serve 10.0.0.300:80 --port P", "--serve 10.0.0.300:80: give [ADDRESS:]PORT"},
      {"--token-file t --port P", "--token-file goes with --serve only"},
      {"--headless --serve 8080 --backup x --port P", "--serve excludes --backup and --restore"},
      {"--headless --serve 0 --tls-cert c.pem --port P", "--tls-cert and --tls-key go together, with --serve"},
      {"--headless --serve 0 --tls-cert " + File("none.pem") + " --tls-key " + File("none.pem") + " --port P",
       "no TLS for the server: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Panel(c.arguments);
    EXPECT_EQ(run.status, Usage) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    ExpectOneVoice(run.err);
  }
}

TEST_F(HeadlessRunTest, VersionPrintsWithoutADisplay) {
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '") + DSP_PANEL_PROGRAM +
                              "' --version >'" + (folder / "out").string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(ReadBytes(folder / "out").find("1.1.6"), std::string::npos);
  // An option of Qt's window layer, with its value, is left to it and is no mistake.
  const std::string withQtOption = std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '") +
                                   DSP_PANEL_PROGRAM + "' -platform offscreen --version >'" +
                                   (folder / "out").string() + "' 2>&1";
  EXPECT_EQ(std::system(withQtOption.c_str()), 0) << ReadBytes(folder / "out");
}

// --help, the mistakes the command line reports and a run's own lines read in the language
// --language names; Original keeps Qt's and the program's own wording.
TEST_F(HeadlessRunTest, HelpMistakesAndRunsSpeakTheLanguageChosen) {
  const struct {
    const char* arguments;
    int status;
    const char* says;
  } cases[] = {
      {"--help --language original", Done, "Displays help on commandline options."},
      {"--help --language original", Done, "Without a window: connect, save the device's whole set"},
      {"--help --language en", Done, "Shows this help."},
      {"--help --language zh_CN", Done, "用法："},
      {"--help --language zh_CN", Done, "不打开窗口：连接设备"},
      {"--help --language zh_CN", Done, "2 没有设备应答或连接中断"},
      {"--language zh_CN --force --port P", Usage, "dsp-panel: --force 只能与 --restore 一起使用。"},
      {"--language zh_CN --frobnicate", Usage, "dsp-panel: 未知选项 'frobnicate'。（--help 列出所有选项）"},
      {"--language zh_CN --port tcp://rack-7", Usage,
       "dsp-panel: --port tcp://rack-7: 不是 tcp://主机:端口 形式的网络地址"},
      {"--language xx", Usage, "dsp-panel: --language xx: one of original, en and zh_CN."},
      {"--language zh_CN --backup /no/such/folder/x.Nddt --port P", FileNotWritten,
       "dsp-panel: /no/such/folder/x.Nddt：文件夹 /no/such/folder 不存在"},
      {"--language original --backup /no/such/folder/x.Nddt --port P", FileNotWritten,
       "dsp-panel: /no/such/folder/x.Nddt: the folder /no/such/folder does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '") +
                                DSP_PANEL_PROGRAM + "' " + c.arguments + " >'" + (folder / "out").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status);
    EXPECT_NE(ReadBytes(folder / "out").find(c.says), std::string::npos) << ReadBytes(folder / "out");
  }
}

// --headless --serve: the device is served with no display until the program is asked to end; a
// client reads it and writes to it over HTTP (curl, as an installer's script would), and its mode
// file is the one --backup writes.
TEST_F(HeadlessRunTest, ServesTheDeviceWithoutADisplayUntilAskedToEnd) {
  SimProcess sim({"--no-pace"});
  ASSERT_FALSE(sim.Path().empty());
  ASSERT_EQ(Panel("--backup " + File("backup.Nddt") + Port(sim)).status, Done);
  // The shell says its process id, which the panel then takes over, and the panel's lines follow.
  const std::string command =
      std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= sh -c 'echo $$; exec \"") + DSP_PANEL_PROGRAM +
      "\" --headless --serve 127.0.0.1:0" + Port(sim) + " 2>&1'";
  FILE* panel = popen(command.c_str(), "r");
  ASSERT_NE(panel, nullptr);
  char line[512];
  ASSERT_NE(std::fgets(line, sizeof line, panel), nullptr);
  const pid_t pid = static_cast<pid_t>(std::atol(line));
  std::string said, base;
  const std::regex serving("dsp-panel: serving 1 devices on (http://127\\.0\\.0\\.1:[0-9]+/api/v1)\n");
  while (said.find("dsp-panel: device 1 read on " + sim.Path()) == std::string::npos &&
         std::fgets(line, sizeof line, panel) != nullptr) {
    said += line;
    const std::string text = line;
    std::smatch found;
    if (std::regex_match(text, found, serving)) base = found[1];
  }
  ASSERT_FALSE(base.empty()) << said;
  ASSERT_NE(said.find("dsp-panel: device 1 read on " + sim.Path()), std::string::npos) << said;

  const auto curl = [&](const std::string& arguments) {
    std::string output;
    FILE* client = popen(("curl -s --max-time 10 " + arguments + " -w ' %{http_code}'").c_str(), "r");
    for (std::size_t n; client && (n = std::fread(line, 1, sizeof line, client)) > 0;) output.append(line, n);
    if (client) pclose(client);
    return output;
  };
  const std::string health = curl(base + "/health");
  EXPECT_NE(health.find(R"("phase":"connected")"), std::string::npos) << health;
  EXPECT_NE(health.find(" 200"), std::string::npos) << health;
  EXPECT_NE(curl("-o " + File("served.Nddt") + " " + base + "/devices/1/modefile").find(" 200"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder / "served.Nddt"), ReadBytes(folder / "backup.Nddt"));
  const std::string written =
      curl("-X PUT -H 'Content-Type: application/json' -d '{\"step\":42}' " + base + "/devices/1/parameters/0301");
  EXPECT_NE(written.find(R"("step":42)"), std::string::npos) << written;
  EXPECT_NE(written.find(" 200"), std::string::npos) << written;
  EXPECT_NE(curl(base + "/devices/1/parameters/0301").find(R"("step":42)"), std::string::npos);
  const std::string elsewhere = curl("-H 'Host: elsewhere.example' " + base + "/health");
  EXPECT_NE(elsewhere.find(" 403"), std::string::npos) << elsewhere;

  kill(pid, SIGTERM);
  while (std::fgets(line, sizeof line, panel) != nullptr) said += line;
  const int status = pclose(panel);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == Done) << said;
  ExpectOneVoice(said);
}

// With a certificate and its key the server speaks HTTPS, and says so where it says its address.
TEST_F(HeadlessRunTest, ServesHttpsWithACertificate) {
  const std::string command =
      std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= sh -c 'echo $$; exec \"") + DSP_PANEL_PROGRAM +
      "\" --headless --serve 127.0.0.1:0 --tls-cert " DSP_TEST_TLS "/test-cert.pem --tls-key " DSP_TEST_TLS
      "/test-key.pem --port /dev/no-such-port 2>&1'";
  FILE* panel = popen(command.c_str(), "r");
  ASSERT_NE(panel, nullptr);
  char line[512];
  ASSERT_NE(std::fgets(line, sizeof line, panel), nullptr);
  const pid_t pid = static_cast<pid_t>(std::atol(line));
  std::string said;
  while (said.find("/api/v1") == std::string::npos && std::fgets(line, sizeof line, panel) != nullptr) said += line;
  kill(pid, SIGTERM);
  pclose(panel);
  EXPECT_TRUE(
      std::regex_search(said, std::regex("dsp-panel: serving 1 devices on https://127\\.0\\.0\\.1:[0-9]+/api/v1")))
      << said;
}

}  // namespace
