// The program started as a user starts it, in a process of its own played
// by the commands of outside_user.cpp, with a configuration folder, a home
// and a runtime folder of its own; and second starts of the real program
// beside it. The platform is the offscreen one unless a test asks for the
// display it runs on.
#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <string>

#include "counting/Archive.h"

class OutsideDocuments : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* sub : {"runtime", "config", "files"}) ASSERT_TRUE(QDir(dir_.path()).mkpath(sub));
    QFile::setPermissions(Path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    user_.setProcessEnvironment(Environment());
    if (childSetup_) user_.setChildProcessModifier(childSetup_);
    user_.start(OUTSIDE_USER, arguments_);
    ASSERT_TRUE(Line("ready"));
  }
  void TearDown() override {
    if (user_.state() != QProcess::NotRunning) {
      user_.kill();
      user_.waitForFinished(5000);
    }
  }

  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platform_);
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("XDG_RUNTIME_DIR", Path("runtime"));
    env.insert("XDG_CONFIG_HOME", Path("config"));
    env.insert("HOME", Path("files"));
    return env;
  }

  void Send(const std::string& command) {
    user_.write((command + "\n").c_str());
    user_.waitForBytesWritten(5000);
  }

  // The next line of the first program's output that starts with `start`.
  bool Line(const std::string& start, std::string* line = nullptr, int ms = 60000) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
      while (user_.canReadLine()) {
        const std::string l = user_.readLine().trimmed().toStdString();
        if (l.rfind(start, 0) == 0) {
          if (line) *line = l;
          return true;
        }
      }
      if (!user_.waitForReadyRead(100) && user_.state() == QProcess::NotRunning) return false;
    }
    return false;
  }

  std::string State() {
    Send("state");
    std::string line;
    if (Line("state ", &line)) return line.substr(6);
    if (user_.state() != QProcess::NotRunning) return "(no answer)";
    return user_.exitStatus() == QProcess::CrashExit ? "(ended by a signal)"
                                                     : "(ended, status " + std::to_string(user_.exitCode()) + ")";
  }

  // Asks for the state until it holds `part`.
  bool WaitForState(const std::string& part, int ms = 60000) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && user_.state() != QProcess::NotRunning) {
      if (State().find(part) != std::string::npos) return true;
      QThread::msleep(50);
    }
    return false;
  }

  // An archive holding `count` times `letter`.
  QString Archive(const QString& name, char letter, int count) {
    ArchiveData data;
    data.rawTotal = count;
    data.records.push_back({letter, count, std::string(1, letter)});
    const ArchiveSerializeResult bytes = SerializeArchive(data);
    EXPECT_TRUE(bytes.ok);
    QFile f(Path("files/" + name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.bytes.data(), qint64(bytes.bytes.size()));
    return f.fileName();
  }

  // The documents the first program has received from second starts so far
  // (-1 when it does not say).
  long Received() {
    const std::string state = State();
    const std::size_t at = state.find("|received=");
    return at == std::string::npos ? -1 : std::stol(state.substr(at + 10));
  }

  // A second start of the real program with this document: it hands it over
  // and exits 0, and the first program has received the document (and done
  // at once what it does with one: opened it, or left it waiting, and come
  // forward).
  void HandOver(const QString& document) {
    const long before = Received();
    QProcess second;
    second.setProcessEnvironment(Environment());
    second.start(TESSARUNE_PROGRAM, {document});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_TRUE(WaitForState("|received=" + std::to_string(before + 1) + "|")) << State();
  }

  // "zzz" counted, the save dialog open, and other.vlk (q x5) handed over by
  // a second start.
  void HandOverBehindTheSaveDialog() {
    Send("drop zzz");
    ASSERT_TRUE(Line("dropped"));
    ASSERT_TRUE(WaitForState("title= zzz|counting=0"));
    Send("save");
    ASSERT_TRUE(WaitForState("|modal=QFileDialog:")) << State();
    HandOver(Archive("other.vlk", 'q', 5));
  }

  QTemporaryDir dir_;
  QProcess user_;                     // the first program
  std::function<void()> childSetup_;  // run in the first program's process before it starts
  QStringList arguments_;             // the first program's command line
  QString platform_ = "offscreen";    // the toolkit platform of both programs
};
