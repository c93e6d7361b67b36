// A preferences folder that holds thousands of punctuation lists (a copied
// or synced folder): the program, started as a user starts it, is ready
// without a wait the user notices, and so is its punctuation window, while
// both popups offer every list. The lists are files written before the
// program starts, as they are on a user's disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "counting/ListFile.h"

namespace {

constexpr int kLists = 10'000;
// Generous: without any list the program is ready in well under a second;
// a popup refilled at each row took minutes for this many lists.
constexpr qint64 kStartMs = 5'000;
constexpr qint64 kWindowMs = 2'000;

class ManyListsWallClock : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QString lists = Path("config/Tessarune32 prefs/ponctuation");
    for (const QString& sub : {Path("runtime"), Path("files"), lists}) ASSERT_TRUE(QDir().mkpath(sub));
    QFile::setPermissions(Path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::string bytes = SerializeListFile({U'.', U',', U'!'});
    for (int i = 0; i < kLists; ++i) {
      QFile f(QDir(lists).filePath(QStringLiteral("Liste %1").arg(i, 5, 10, QChar(u'0'))));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("XDG_RUNTIME_DIR", Path("runtime"));
    env.insert("XDG_CONFIG_HOME", Path("config"));
    env.insert("HOME", Path("files"));
    user_.setProcessEnvironment(env);
  }
  void TearDown() override {
    if (user_.state() != QProcess::NotRunning) {
      user_.kill();
      user_.waitForFinished(5000);
    }
  }

  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  void Send(const std::string& command) {
    user_.write((command + "\n").c_str());
    user_.waitForBytesWritten(5000);
  }

  // The next line of the program's output that starts with `start`, within `ms`.
  bool Line(const std::string& start, qint64 ms, std::string* line = nullptr) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      while (user_.canReadLine()) {
        const std::string l = user_.readLine().trimmed().toStdString();
        if (l.rfind(start, 0) == 0) {
          if (line) *line = l;
          return true;
        }
      }
      if (!user_.waitForReadyRead(20) && user_.state() == QProcess::NotRunning) return false;
    }
    return false;
  }

  QTemporaryDir dir_;
  QProcess user_;
};

TEST_F(ManyListsWallClock, TheProgramAndItsPunctuationWindowOpenAtOnce) {
  QElapsedTimer clock;
  clock.start();
  user_.start(OUTSIDE_USER, {});
  ASSERT_TRUE(Line("ready", kStartMs)) << "not ready within " << kStartMs << " ms with " << kLists << " lists";
  std::printf("ready after %lld ms with %d lists\n", static_cast<long long>(clock.elapsed()), kLists);

  clock.restart();
  Send("punctuation");
  ASSERT_TRUE(Line("punctuation shown", kWindowMs)) << "punctuation window not up within " << kWindowMs << " ms";
  std::printf("punctuation window up after %lld ms\n", static_cast<long long>(clock.elapsed()));

  // Every list is offered (the built-in list first), and the punctuation
  // window's popup adds its separator and its two commands for the
  // built-in list.
  Send("popups");
  std::string popups;
  ASSERT_TRUE(Line("popups ", 30'000, &popups));
  EXPECT_EQ(popups, "popups ponctuation=" + std::to_string(kLists + 4) + "|preferences=" + std::to_string(kLists + 1));
}

}  // namespace
