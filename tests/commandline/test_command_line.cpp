// The command line of the real program: --help and --version answer on
// standard output and end, an unknown option is refused, anything else is a
// document. An instance of the program is listening meanwhile (this test
// process claims the single-instance socket), so that a start that contacts
// it, as a document start does, shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <ostream>

#include "framework/files/FolderItem.h"
#include "framework/run/InstanceClaim.h"

namespace {

struct Outcome {
  int code = -1;
  QString out;
  QString err;
};

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    ASSERT_TRUE(config_.isValid());
    savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    instance_ = fw::detail::ClaimInstance("tessarune", {}, [this](const std::vector<fw::String>& paths) {
      received_.insert(received_.end(), paths.begin(), paths.end());
      ++contacts_;
    });
    ASSERT_TRUE(instance_.server) << "this test listens as the running program";
    before_ = Entries();
  }
  void TearDown() override {
    fw::detail::ReleaseInstance(instance_);
    qputenv("XDG_RUNTIME_DIR", savedRuntime_);
  }

  // What lies in the runtime folder: the socket and lock of an instance.
  QStringList Entries() const {
    return QDir(runtime_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  }

  // Runs the program to its end, answering its hand-over meanwhile. Without
  // a display, as from a text console: no X or Wayland display and no
  // platform named.
  Outcome Start(const QStringList& args, bool display = true) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (display) {
      env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
      for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    }
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.insert("XDG_CONFIG_HOME", config_.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(config_.path());
    p.start(QStringLiteral(TESSARUNE_PROGRAM), args);
    EXPECT_TRUE(p.waitForStarted(10000));
    QDeadlineTimer deadline(30000);
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      p.waitForFinished(10);
    }
    if (p.state() != QProcess::NotRunning) {
      ADD_FAILURE() << "the program did not end: it runs as a window";
      p.kill();
      p.waitForFinished(5000);
    }
    // A hand-over is confirmed before it is opened: let it arrive.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }

  QTemporaryDir runtime_;
  QTemporaryDir config_;
  QByteArray savedRuntime_;
  fw::detail::InstanceClaim instance_;
  QStringList before_;
  std::vector<fw::String> received_;
  int contacts_ = 0;
};

struct AnswerCase {
  const char* name;
  QStringList args;
  QString outContains;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class Answers : public CommandLine, public ::testing::WithParamInterface<AnswerCase> {};

// Help and version print on standard output and end with 0, without
// contacting the running program or making a socket or a lock of their own.
TEST_P(Answers, PrintOnStandardOutputAndEndWithoutContact) {
  const Outcome r = Start(GetParam().args);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.contains(GetParam().outContains)) << r.out.toStdString();
  EXPECT_TRUE(r.out.endsWith('\n'));
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  EXPECT_EQ(contacts_, 0);
  EXPECT_EQ(Entries(), before_);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Answers,
    ::testing::Values(AnswerCase{"Help", {"--help"}, "Utilisation : tessarune [OPTION] [FICHIER]..."},
                      AnswerCase{"HelpShort", {"-h"}, "--version"},
                      AnswerCase{"HelpAmongDocuments", {"a.txt", "--help", "b.vlk"}, "FICHIER"},
                      AnswerCase{"HelpWithQtOption", {"-platform", "offscreen", "--help"}, "FICHIER"},
                      AnswerCase{"Version", {"--version"}, "Tessarune " TESSARUNE_VERSION "\n"},
                      AnswerCase{"VersionShort", {"-v"}, "Tessarune " TESSARUNE_VERSION "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandLine, VersionIsTheOneNumberOfTheBuild) {
  const Outcome r = Start({"--version"});
  EXPECT_EQ(r.out, "Tessarune " TESSARUNE_VERSION "\n");
}

struct RefusalCase {
  const char* name;
  QStringList args;
  QString option;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public CommandLine, public ::testing::WithParamInterface<RefusalCase> {};

// An unknown option is refused on standard error with status 2, before any
// window or contact.
TEST_P(Refusals, SayWhichOptionOnStandardErrorAndEndWithTwo) {
  const Outcome r = Start(GetParam().args);
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("option inconnue « %1 »").arg(GetParam().option))) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("tessarune --help")) << r.err.toStdString();
  EXPECT_EQ(contacts_, 0);
  EXPECT_EQ(Entries(), before_);
}

// The same refusal from a text console, where the toolkit could not start.
TEST_P(Refusals, AreTheSameWithoutADisplay) {
  const Outcome r = Start(GetParam().args, false);
  EXPECT_EQ(r.code, 2) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("option inconnue « %1 »").arg(GetParam().option))) << r.err.toStdString();
  EXPECT_EQ(contacts_, 0);
  EXPECT_EQ(Entries(), before_);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Refusals,
    ::testing::Values(RefusalCase{"Long", {"--bogus"}, "--bogus"}, RefusalCase{"Short", {"-x"}, "-x"},
                      RefusalCase{"AfterADocument", {"a.txt", "--bogus"}, "--bogus"},
                      RefusalCase{"WithQtOption", {"-platform", "offscreen", "--nope"}, "--nope"},
                      RefusalCase{"AfterQtOptionsOfEveryForm",
                                  {"--platform", "offscreen", "-style=Fusion", "-reverse", "b.vlk", "-zz"},
                                  "-zz"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueRefusalCase {
  const char* name;
  QStringList args;
  QString said;  // the French refusal, up to the option as typed
};

void PrintTo(const ValueRefusalCase& c, std::ostream* os) { *os << c.name; }

class ValueRefusals : public CommandLine, public ::testing::WithParamInterface<ValueRefusalCase> {};

// A toolkit option without the value it takes, or with one it does not take,
// is refused in French (never with the toolkit's English words), with and
// without a display, before any window or contact.
TEST_P(ValueRefusals, SayWhatIsWrongInFrench) {
  for (const bool display : {true, false}) {
    SCOPED_TRACE(display ? "with a display" : "without a display");
    const Outcome r = Start(GetParam().args, display);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith(GetParam().said)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("tessarune --help")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("value", Qt::CaseInsensitive)) << r.err.toStdString();
    EXPECT_EQ(contacts_, 0);
    EXPECT_EQ(Entries(), before_);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, ValueRefusals,
    ::testing::Values(ValueRefusalCase{"DisplayWithoutValue",
                                       {"--display"},
                                       "tessarune : valeur manquante après l'option « --display »"},
                      ValueRefusalCase{"SingleDashWithoutValue",
                                       {"a.vlk", "-platform"},
                                       "tessarune : valeur manquante après l'option « -platform »"},
                      ValueRefusalCase{"ValueOfAnOptionWithout",
                                       {"--reverse=1"},
                                       "tessarune : valeur inattendue pour l'option « --reverse »"}),
    [](const auto& info) { return std::string(info.param.name); });

// Any other argument is a document, handed to the running program as an
// absolute path; after "--" even a name that looks like an option is one.
TEST_F(CommandLine, OtherArgumentsAreDocumentsHandedToTheRunningProgram) {
  const Outcome r = Start({"a.txt", "-", "--", "--help"});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_EQ(contacts_, 1);
  const QDir cwd(config_.path());
  EXPECT_EQ(received_, (std::vector<fw::String>{cwd.filePath("a.txt").toStdString(), cwd.filePath("-").toStdString(),
                                                cwd.filePath("--help").toStdString()}));
}

// The toolkit's own options, in each form it reads, are no documents: only
// the document beside them is handed over.
TEST_F(CommandLine, ToolkitOptionsAreNotDocuments) {
  const Outcome r = Start({"-platform", "offscreen", "--reverse", "-style=Fusion", "a.txt"});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(received_, (std::vector<fw::String>{QDir(config_.path()).filePath("a.txt").toStdString()}));
}

}  // namespace
