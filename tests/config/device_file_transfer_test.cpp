// The device-file transfers against a scripted device in virtual time: the
// blocks in order, the checks before the first block, the new logins and
// retries, and what reaches the local file.
#include "config/shared/device_file_transfer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <utility>

#include "config/shared/settings_file_steps.h"
#include "link/codec/body_reader.h"
#include "link/device/window_hooks.h"
#include "shell/message_table.h"
#include "tests/link/device_fixture.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/testing/application.h"

namespace devlink::testing {
namespace {

using Block = std::pair<uint32_t, uint16_t>;  // offset, length

// The i / 256 term is what tells blocks apart. i * 7 alone repeats every 256 bytes, so all
// 1024-byte blocks would look the same; with the term, the bytes at 0, 1024 and 2048 are 0, 4 and
// 8, and a block stored at the wrong offset shows up in the comparison.
Bytes Pattern(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
  return bytes;
}

// The device's side of "ap.img" and "ap.cfg".
class DeviceFileTransferTest : public DeviceTest {
 protected:
  // Every packet the code under test sends is passed to Answer, and every result message to the
  // hook below. A test therefore sets up the device through the members, runs one transfer and
  // then reads what was recorded.
  void SetUp() override {
    DeviceTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    Respond([this](const SentPacket& request) { return Answer(request); });
    // The messages the message window would show, with its answers.
    SetShowResultMessageHook([this](int result, int operation, int kind) {
      const shell::ResultMessagePlan plan = shell::PlanResultMessage(result, operation, kind);
      // Messages the plan does not show are left out of the record but still get their answer, so
      // an empty `messages` means the user would have seen nothing.
      if (plan.shows) messages.push_back({result, operation, kind});
      return plan.answer;
    });
  }

  // Plays the device for one request: type 8 opens, 10 closes, 12 reads a block and 14 writes one.
  // The reader moves forward with each call, so the fields must be taken in the order they have in
  // the body. Each reply repeats the request's sequence number and session, and an unknown type
  // gets no reply at all.
  std::vector<Bytes> Answer(const SentPacket& request) {
    MgmtBodyReader reader(request.body);
    const uint16_t session = reader.U16();
    const uint16_t sequence = request.header.sequence;
    switch (request.header.type) {
      case 8: {
        ++opens;
        const uint16_t status = Next(openStatuses);
        // Opened for reading, the file reports the length of `cfg`; otherwise the size is the room
        // the device has for a new file. A refused open reports 0.
        const uint32_t size =
            reader.U8() == kFileModeRead ? static_cast<uint32_t>(cfg.size()) : room;
        return {Packet(sequence, OpenFileReply{session, status, kHandle, status == 0 ? size : 0})};
      }
      case 10:
        // Remembers how many block requests came before the close, which lets a test prove that
        // the file was not closed too early.
        closedAfter = static_cast<int>(blocks.size());
        ++closes;
        return {Packet(sequence, CloseFileReply{session, reader.U16(), 0})};
      case 12: {
        const uint16_t handle = reader.U16();
        const uint16_t asked = reader.U16();
        const uint32_t offset = reader.U32();
        // Noted before the status is drawn, so refused attempts are in `blocks` too and a retry
        // appears as a repeated entry.
        blocks.push_back({offset, asked});
        const uint16_t status = Next(readStatuses);
        if (status != 0)
          return {Packet(sequence, ReadBlockReply{session, handle, status, 0, offset})};
        const uint16_t length = readLength ? readLength(asked) : asked;
        // Copies real bytes up to the smaller of the two lengths, then pads to the claimed length
        // with 0xEE. Asked for 1024 with a claimed 1025, the reply holds 1024 bytes of `cfg` and
        // one filler byte.
        Bytes data(cfg.begin() + offset, cfg.begin() + offset + std::min<size_t>(asked, length));
        data.resize(length, 0xEE);
        return {Packet(sequence, ReadBlockReply{session, handle, 0, length, offset, data})};
      }
      case 14: {
        const uint16_t handle = reader.U16();
        const uint16_t length = reader.U16();
        const uint32_t offset = reader.U32();
        const std::span<const uint8_t> data = reader.Bytes(length);
        blocks.push_back({offset, length});
        const uint16_t status = Next(writeStatuses);
        // A refused block is not stored, so `written` can match the source only if the block was
        // sent again and accepted.
        if (status == 0) {
          if (written.size() < offset + length) written.resize(offset + length);
          std::copy(data.begin(), data.end(), written.begin() + offset);
        }
        return {Packet(sequence, WriteBlockReply{session, handle, status, length, offset})};
      }
      default:
        return {};
    }
  }

  // Takes one scripted status per request and reports success once the script has run out: {5}
  // refuses the first request and accepts all later ones. Statuses left over stay queued for the
  // next transfer of the same test.
  static uint16_t Next(std::deque<uint16_t>& statuses) {
    if (statuses.empty()) return 0;
    const uint16_t status = statuses.front();
    statuses.pop_front();
    return status;
  }

  // Writes to the same path each time, replacing the earlier content. The QFile closes on return,
  // so the bytes are on disk before the caller opens the path.
  QString PutFile(const Bytes& bytes) {
    const QString path = folder.filePath("local");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
  }
  // There is one reader per test, so a second call points the reference returned earlier at the
  // new file.
  config::LocalFileReader& Local(const Bytes& bytes) {
    EXPECT_TRUE(reader.Open(PutFile(bytes)));
    return reader;
  }
  // A missing file and an empty one both come back as no bytes.
  Bytes Saved() const {
    QFile file(folder.filePath("ap.cfg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
  }
  config::TransferProgress Recorder() {
    return [this](int percent) { progress.push_back(percent); };
  }

  static constexpr uint16_t kHandle = 7;
  QTemporaryDir folder;
  config::LocalFileReader reader;
  // The device.
  Bytes cfg;
  uint32_t room = 4096;
  std::deque<uint16_t> openStatuses, readStatuses, writeStatuses;
  // While unset, a read is answered with exactly the length asked for.
  std::function<uint16_t(uint16_t asked)> readLength;
  // What it saw.
  int opens = 0;
  int closes = 0;
  int closedAfter = -1;  // blocks seen before the close
  std::vector<Block> blocks;
  Bytes written;
  std::vector<int> progress;
};

// 2049 bytes make two full blocks and one of a single byte. The percentages are rounded down: 1024
// of 2049 gives 49 and 2048 of 2049 gives 99, so 100 is reached only with the last byte.
TEST_F(DeviceFileTransferTest, ImageGoesInAscendingBlocksAndTheFileIsClosedAfterTheLast) {
  const Bytes image = Pattern(2049);
  EXPECT_TRUE(config::WriteFirmwareImage(Local(image), Recorder()));
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}, {1024, 1024}, {2048, 1}}));
  EXPECT_EQ(written, image);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(closedAfter, 3);
  EXPECT_EQ(progress, (std::vector<int>{49, 99, 100}));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(loginDeviceCalls, 0) << "the window's session is used";
}

TEST_F(DeviceFileTransferTest, ImageAsLargeAsTheRoomFitsAndOneByteMoreIsRefusedBeforeAnyBlock) {
  room = 2048;
  EXPECT_TRUE(config::WriteFirmwareImage(Local(Pattern(2048)), Recorder()));
  EXPECT_EQ(blocks.size(), 2u);
  blocks.clear();
  closes = 0;
  // The room is known only from the reply to the open, so the device file is already open when the
  // image is refused and has to be closed again.
  EXPECT_FALSE(config::WriteFirmwareImage(Local(Pattern(2049)), Recorder()));
  EXPECT_TRUE(blocks.empty());
  EXPECT_EQ(closes, 1) << "the device file is closed";
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{0, 0, 3}}));
}

TEST_F(DeviceFileTransferTest, ImageBeyondFourGibibytesIsRefusedAsLargerThanTheRoom) {
  // Sparse: its length would wrap to 10 in 32 bits.
  const QString path = PutFile({});
  // The shift is done in 64 bits. Cut to 32 bits the length would be 10, which fits the default
  // room of 4096, and the image would wrongly be accepted.
  ASSERT_TRUE(QFile::resize(path, (qint64{1} << 32) + 10));
  // Opened directly because Local would write the file anew and lose the enlarged size.
  ASSERT_TRUE(reader.Open(path));
  EXPECT_FALSE(config::WriteFirmwareImage(reader, Recorder()));
  EXPECT_TRUE(blocks.empty());
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{0, 0, 3}}));
}

TEST_F(DeviceFileTransferTest, RefusedImageOpenIsTriedOnceMoreAfterANewLogin) {
  struct Case {
    std::deque<uint16_t> opens;
    std::deque<bool> logins;
    bool written;
    std::vector<ShownMessage> shown;
  };
  // {5} refuses the first open, and the empty script then accepts the second. With {5, 9} the
  // message carries the second status, 9, not the first. When the login itself fails, no second
  // open and no further message follow.
  const Case cases[] = {
      {{5}, {true}, true, {}},
      {{5, 9}, {true}, false, {{9, 8, 0}}},
      {{5}, {false}, false, {}},  // the login has told why
  };
  for (const Case& c : cases) {
    openStatuses = c.opens;
    loginDeviceAnswers = c.logins;
    messages.clear();
    blocks.clear();
    EXPECT_EQ(config::WriteFirmwareImage(Local(Pattern(10)), Recorder()), c.written);
    EXPECT_EQ(blocks.size(), c.written ? 1u : 0u);
    EXPECT_EQ(messages, c.shown);
  }
}

TEST_F(DeviceFileTransferTest, BlockRefusedForItsSessionIsWrittenAgainAfterANewLogin) {
  // The three statuses accept block 0, refuse the block at 1024 for its session and accept its
  // repeat. The last block, 3000 - 2048 = 952 bytes, finds the script empty and passes.
  writeStatuses = {0, 6, 0};
  EXPECT_TRUE(config::WriteFirmwareImage(Local(Pattern(3000)), Recorder()));
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}, {1024, 1024}, {1024, 1024}, {2048, 952}}));
  EXPECT_EQ(loginDeviceCalls, 1);
  EXPECT_EQ(written, Pattern(3000));
}

TEST_F(DeviceFileTransferTest, SessionRenewalsForABlockEndAfterThreeRounds) {
  // One more refusal than can be used: the first attempt and three renewals take four, and the
  // fifth stays in the queue. Progress stays empty because no block was ever accepted.
  writeStatuses = {6, 6, 6, 6, 6};
  EXPECT_FALSE(config::WriteFirmwareImage(Local(Pattern(3000)), Recorder()));
  EXPECT_EQ(blocks, std::vector<Block>(4, Block{0, 1024}));
  EXPECT_EQ(loginDeviceCalls, 3);
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{6, 14, 0}}));
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(progress.empty());
}

TEST_F(DeviceFileTransferTest, ImageThatShrankSinceItWasOpenedSendsNoStaleBlock) {
  config::LocalFileReader& image = Local(Pattern(3000));
  // Cut after the reader has opened it. The first block still lies within 1500 bytes, but the
  // second would need bytes up to 2047, so the transfer stops before sending it.
  QFile::resize(folder.filePath("local"), 1500);
  EXPECT_FALSE(config::WriteFirmwareImage(image, Recorder()));
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}}));
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{0, 0, 2}}));
  EXPECT_EQ(closes, 1);
}

TEST_F(DeviceFileTransferTest, SettingsFileIsCopiedBlockByBlock) {
  cfg = Pattern(3000);
  config::LocalFileWriter copy;
  ASSERT_TRUE(copy.Open(folder.filePath("ap.cfg")));
  EXPECT_EQ(config::ReadSettingsFile(copy, Recorder()), config::SettingsCopy::kCopied);
  // Saved reads the file at its final path, so the copy has to be committed before the comparison.
  ASSERT_TRUE(copy.Commit());
  EXPECT_EQ(Saved(), cfg);
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}, {1024, 1024}, {2048, 952}}));
  EXPECT_EQ(progress, (std::vector<int>{34, 68, 100}));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(loginDeviceCalls, 1) << "a new login first";
}

TEST_F(DeviceFileTransferTest, ShortBlocksLeaveZerosAndTheNextBlockKeepsItsOffset) {
  cfg = Pattern(2048);
  // Each reply is 24 bytes short, 1000 instead of 1024. The second block is still asked for at
  // 1024, so bytes 1000 to 1023 are left as zeros and the file ends at 1024 + 1000 = 2024.
  readLength = [](uint16_t asked) { return static_cast<uint16_t>(asked - 24); };
  config::LocalFileWriter copy;
  ASSERT_TRUE(copy.Open(folder.filePath("ap.cfg")));
  EXPECT_EQ(config::ReadSettingsFile(copy, Recorder()), config::SettingsCopy::kCopied);
  ASSERT_TRUE(copy.Commit());
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}, {1024, 1024}}));
  Bytes expected = cfg;
  std::fill(expected.begin() + 1000, expected.begin() + 1024, 0);
  expected.resize(2048 - 24);
  EXPECT_EQ(Saved(), expected);
}

TEST_F(DeviceFileTransferTest, FailedReadIsAskedOnceMoreWithTheWholeLength) {
  cfg = Pattern(1500);
  // The first block fails once and then succeeds; the second, 1500 - 1024 = 476 bytes, fails twice
  // and ends the copy. Each block thus has its own second try.
  readStatuses = {5, 0, 5, 5};
  config::LocalFileWriter copy;
  ASSERT_TRUE(copy.Open(folder.filePath("ap.cfg")));
  EXPECT_EQ(config::ReadSettingsFile(copy, Recorder()), config::SettingsCopy::kFailed);
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}, {0, 1024}, {1024, 476}, {1024, 476}}));
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{5, 12, 0}}));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(loginDeviceCalls, 1) << "no new login for a block";
}

TEST_F(DeviceFileTransferTest, ReadReplyLongerThanAskedIsRefused) {
  cfg = Pattern(1024);
  readLength = [](uint16_t asked) { return static_cast<uint16_t>(asked + 1); };
  config::LocalFileWriter copy;
  ASSERT_TRUE(copy.Open(folder.filePath("ap.cfg")));
  EXPECT_EQ(config::ReadSettingsFile(copy, Recorder()), config::SettingsCopy::kFailed);
  // The device answered with status 0, so the result 8 comes from the check of the reply's length
  // on the receiving side.
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{8, 12, 0}}));
  EXPECT_EQ(blocks.size(), 2u) << "asked once more";
  EXPECT_EQ(closes, 1);
}

// `cfg` is left empty, so the open succeeds with a size of 0 and there is no block to ask for.
TEST_F(DeviceFileTransferTest, EmptySettingsFileIsClosedWithoutAMessage) {
  config::LocalFileWriter copy;
  ASSERT_TRUE(copy.Open(folder.filePath("ap.cfg")));
  EXPECT_EQ(config::ReadSettingsFile(copy, Recorder()), config::SettingsCopy::kEmpty);
  EXPECT_TRUE(blocks.empty());
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(messages.empty());
}

// Save's copy into the chosen file: a failed copy leaves the file as it was,
// a whole one replaces it, an empty "ap.cfg" leaves it empty without being
// reported as saved.
TEST_F(DeviceFileTransferTest, SaveReplacesTheChosenFileOnlyWithAWholeCopy) {
  // Download accepts this local type, so the progress bar is the one window member it needs.
  struct SaveWindow {
    vcl::TProgressBar* pbrParameterLog;
  };
  vcl::testing::StartApplication();
  vcl::TProgressBar bar(nullptr);
  SaveWindow window{&bar};
  const Bytes before = {'o', 'l', 'd'};
  struct Case {
    const char* name;
    Bytes device;
    std::deque<uint16_t> readStatuses;
    bool saved;
    Bytes after;
  };
  // In the failed case the 0 lets the first 1024 bytes arrive before the second block is refused
  // twice. The old content must survive although part of the new file had already been received.
  const std::vector<Case> cases = {
      {"whole copy", Pattern(1500), {}, true, Pattern(1500)},
      {"empty ap.cfg", {}, {}, false, {}},
      {"failed read", Pattern(1500), {0, 5, 5}, false, before},
  };
  for (const Case& c : cases) {
    {
      // Puts the old content back for each case. The inner scope closes the file before the writer
      // opens the same path.
      QFile file(folder.filePath("ap.cfg"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(reinterpret_cast<const char*>(before.data()), 3);
    }
    cfg = c.device;
    readStatuses = c.readStatuses;
    messages.clear();
    config::LocalFileWriter copy;
    ASSERT_TRUE(copy.Open(folder.filePath("ap.cfg")));
    // No Commit is called here, so the content read back next shows what Download itself has done
    // with the file.
    EXPECT_EQ(config::settings_file::Download(window, copy), c.saved) << c.name;
    EXPECT_EQ(Saved(), c.after) << c.name;
    EXPECT_EQ(messages.empty(), c.readStatuses.empty()) << c.name;
  }
}

TEST_F(DeviceFileTransferTest, SettingsOpenRefusedForItsSessionIsRenewedThreeRoundsAtMost) {
  cfg = Pattern(100);
  struct Case {
    std::deque<uint16_t> opens;
    config::SettingsCopy outcome;
    int opensSent;
    std::vector<ShownMessage> shown;
  };
  // A status of 6 leads to a new login and another open, at most three times: five refusals give 1
  // + 3 = 4 opens. A 5 ends the copy at once, unlike the open for a firmware image, which is tried
  // again.
  const Case cases[] = {
      {{6, 0}, config::SettingsCopy::kCopied, 2, {}},
      {{6, 6, 6, 6, 6}, config::SettingsCopy::kFailed, 4, {{6, 8, 0}}},
      {{5}, config::SettingsCopy::kFailed, 1, {{5, 8, 0}}},
  };
  for (const Case& c : cases) {
    openStatuses = c.opens;
    opens = 0;
    loginDeviceCalls = 0;
    messages.clear();
    config::LocalFileWriter copy;
    ASSERT_TRUE(copy.Open(folder.filePath("ap.cfg")));
    EXPECT_EQ(config::ReadSettingsFile(copy, Recorder()), c.outcome);
    EXPECT_EQ(opens, c.opensSent);
    // One login comes before the first open and one before each repeat, so the two counts agree:
    // 2, 4 and 1.
    EXPECT_EQ(loginDeviceCalls, c.opensSent) << "one before the first open";
    EXPECT_EQ(messages, c.shown);
  }
}

TEST_F(DeviceFileTransferTest, SettingsLoadLeavesApCfgOpenAndRefusesWhatDoesNotFit) {
  room = 2000;
  EXPECT_TRUE(config::WriteSettingsFile(Local(Pattern(2000)), Recorder()));
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}, {1024, 976}}));
  EXPECT_EQ(closes, 0) << "open for the take-over";
  EXPECT_EQ(loginDeviceCalls, 1);

  struct Case {
    size_t size;
    ShownMessage shown;
  };
  // The room is still 2000, so 2001 bytes are one too many. An empty file is refused as well, with
  // a message of its own, and in both cases the device file is closed, unlike after the successful
  // load above.
  for (const Case c : {Case{2001, {0, 0, 3}}, {0, {0, 0, 34}}}) {
    blocks.clear();
    closes = 0;
    messages.clear();
    EXPECT_FALSE(config::WriteSettingsFile(Local(Pattern(c.size)), Recorder()));
    EXPECT_TRUE(blocks.empty()) << c.size;
    EXPECT_EQ(closes, 1) << c.size;
    EXPECT_EQ(messages, std::vector<ShownMessage>{c.shown}) << c.size;
  }
}

TEST_F(DeviceFileTransferTest, SettingsFileThatShrankSinceItWasOpenedSendsNoStaleBlock) {
  config::LocalFileReader& settings = Local(Pattern(2000));
  // After the first block 476 bytes are left where the second needs 2000 - 1024 = 976, so that
  // block is not sent.
  QFile::resize(folder.filePath("local"), 1500);
  EXPECT_FALSE(config::WriteSettingsFile(settings, Recorder()));
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}}));
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{0, 0, 2}}));
  EXPECT_EQ(closes, 1);
}

TEST_F(DeviceFileTransferTest, SettingsBlockRefusedIsSentOnceMore) {
  // The first block passes on its second try and the next one, 476 bytes, fails both of its tries.
  // The single login counted below is the one made before the transfer; a status of 5 on a block
  // does not cause another.
  writeStatuses = {5, 0, 5, 5};
  EXPECT_FALSE(config::WriteSettingsFile(Local(Pattern(1500)), Recorder()));
  EXPECT_EQ(blocks, (std::vector<Block>{{0, 1024}, {0, 1024}, {1024, 476}, {1024, 476}}));
  EXPECT_EQ(messages, (std::vector<ShownMessage>{{5, 14, 0}}));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(loginDeviceCalls, 1);
}

}  // namespace
}  // namespace devlink::testing
