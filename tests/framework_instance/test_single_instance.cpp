// One running instance per user session: a second start hands its documents
// to the running program and exits 0; a socket left by a crashed instance is
// taken over; a termination signal goes through the program's quit request.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QDeadlineTimer>
#include <cstring>

#include "framework/run/SingleInstance.h"

namespace {

// Each test has its own runtime folder, so its own instance.
class SingleInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    ASSERT_TRUE(config_.isValid());
    ASSERT_TRUE(files_.isValid());
    QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  void TearDown() override {
    for (QProcess* p : started_) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
      delete p;
    }
  }

  QProcess* Start(const QString& program, const QStringList& args) {
    auto* p = new QProcess;
    started_.push_back(p);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.insert("XDG_CONFIG_HOME", config_.path());
    p->setProcessEnvironment(env);
    p->start(program, args);
    return p;
  }

  // Reads the process's output until a line equal to `line` comes.
  static bool WaitForLine(QProcess& p, const QString& line, QStringList* seen = nullptr, int ms = 20000) {
    QStringList lines;
    QString pending;
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
      if (!p.waitForReadyRead(100) && p.state() == QProcess::NotRunning && !p.bytesAvailable()) break;
      pending += QString::fromUtf8(p.readAllStandardOutput());
      qsizetype nl;
      while ((nl = pending.indexOf('\n')) >= 0) {
        const QString l = pending.left(nl);
        pending.remove(0, nl + 1);
        lines << l;
        if (seen) *seen = lines;
        if (l == line) return true;
      }
    }
    return false;
  }

  QString File(const QString& name) {
    QFile f(files_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return QFileInfo(f).absoluteFilePath();
  }

  QString SocketPath(const char* name) {
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    return QString::fromStdString(fw::SingleInstanceSocketPath(name));
  }

  QTemporaryDir runtime_, config_, files_;
  std::vector<QProcess*> started_;
};

TEST_F(SingleInstance, SecondStartHandsItsDocumentsOverAndExits) {
  QProcess& first = *Start(INSTANCE_HELPER, {});
  ASSERT_TRUE(WaitForLine(first, "ready"));
  // The socket is a file of the runtime folder, not an abstract name.
  EXPECT_TRUE(QFileInfo::exists(SocketPath("tessarune-helper")));
  EXPECT_TRUE(SocketPath("tessarune-helper").startsWith(runtime_.path()));

  const QString a = File("a.vlk");
  const QString b = File("b c.vlk");
  QProcess& second = *Start(INSTANCE_HELPER, {a, b});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  const QString secondOutput = QString::fromUtf8(second.readAllStandardOutput());
  EXPECT_FALSE(secondOutput.contains("ready")) << secondOutput.toStdString();

  QStringList seen;
  ASSERT_TRUE(WaitForLine(first, "activate", &seen)) << seen.join('|').toStdString();
  EXPECT_EQ(seen, (QStringList{"document " + a, "document " + b, "activate"}));

  // A start without documents only brings the running program forward.
  QProcess& third = *Start(INSTANCE_HELPER, {});
  ASSERT_TRUE(third.waitForFinished(20000));
  EXPECT_EQ(third.exitCode(), 0);
  ASSERT_TRUE(WaitForLine(first, "activate", &seen));
  EXPECT_EQ(seen, QStringList{"activate"});

  // A termination signal is a quit request.
  ::kill(pid_t(first.processId()), SIGTERM);
  ASSERT_TRUE(WaitForLine(first, "quit requested", &seen));
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_EQ(first.exitCode(), 0);
}

// A socket file left by an instance that crashed answers no one: the new
// start removes it and becomes the running instance.
TEST_F(SingleInstance, StaleSocketIsTakenOver) {
  const QString path = SocketPath("tessarune-helper");
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    ASSERT_LT(std::size_t(bytes.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);  // the file stays, nobody listens
  }
  ASSERT_TRUE(QFileInfo::exists(path));

  QProcess& first = *Start(INSTANCE_HELPER, {});
  ASSERT_TRUE(WaitForLine(first, "ready"));
  const QString a = File("a.vlk");
  QProcess& second = *Start(INSTANCE_HELPER, {a});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);
  QStringList seen;
  ASSERT_TRUE(WaitForLine(first, "activate", &seen));
  EXPECT_EQ(seen, (QStringList{"document " + a, "activate"}));
}

// A process that was killed leaves its socket behind; the next start runs.
TEST_F(SingleInstance, KilledInstanceIsReplaced) {
  QProcess& first = *Start(INSTANCE_HELPER, {});
  ASSERT_TRUE(WaitForLine(first, "ready"));
  first.kill();
  ASSERT_TRUE(first.waitForFinished(20000));
  QProcess& second = *Start(INSTANCE_HELPER, {});
  EXPECT_TRUE(WaitForLine(second, "ready"));
}

// A second start that gives up waiting for the running instance (stopped
// here, busy for a user) exits 1: its documents were not handed over, and
// the running instance, once it goes on, does not open them behind the
// caller's back. A later start is served as usual.
TEST_F(SingleInstance, DocumentsOfAStartThatGaveUpAreNotOpened) {
  QProcess& first = *Start(INSTANCE_HELPER, {});
  ASSERT_TRUE(WaitForLine(first, "ready"));
  const QString given = File("abandonne.vlk");
  const QString later = File("plus tard.vlk");

  ::kill(pid_t(first.processId()), SIGSTOP);
  QProcess& second = *Start(INSTANCE_HELPER, {given});
  const bool finished = second.waitForFinished(30000);
  ::kill(pid_t(first.processId()), SIGCONT);
  ASSERT_TRUE(finished);
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 1) << "a failure not reported";

  QProcess& third = *Start(INSTANCE_HELPER, {later});
  ASSERT_TRUE(third.waitForFinished(20000));
  EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
  QStringList seen;
  ASSERT_TRUE(WaitForLine(first, "activate", &seen)) << seen.join('|').toStdString();
  EXPECT_EQ(seen, (QStringList{"document " + later, "activate"})) << seen.join('|').toStdString();
}

// The real program: a second start with an archive hands it over and exits
// 0; a termination signal closes the main window through its close
// protocol, and the program ends with code 0.
TEST_F(SingleInstance, TheProgramRunsOnceAndEndsWithCodeZero) {
  QProcess& first = *Start(TESSARUNE_PROGRAM, {});
  ASSERT_TRUE(first.waitForStarted(20000));
  const QString socket = SocketPath("tessarune");
  QDeadlineTimer deadline(20000);
  while (!QFileInfo::exists(socket) && !deadline.hasExpired()) QThread::msleep(20);
  ASSERT_TRUE(QFileInfo::exists(socket));

  QProcess& second = *Start(TESSARUNE_PROGRAM, {File("a.vlk")});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);

  ::kill(pid_t(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit) << first.readAllStandardError().toStdString();
  EXPECT_EQ(first.exitCode(), 0);
}

}  // namespace
