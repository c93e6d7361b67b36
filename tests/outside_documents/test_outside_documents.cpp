// A document handed over by a second start of the program while the running
// one cannot take it (a dialog, sheet or message box up, a count, the
// replace/add question) waits, and opens once the program is free; the second
// start exits 0 at once. Both are real processes; the first is played by the
// commands of outside_user.cpp. The same first program, started under a
// file-size limit, saves an archive past it; started with many documents
// that cannot be read, it is ended while their messages are up.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <functional>
#include <string>

#include "ManyLists.h"
#include "OutsideUser.h"
#include "counting/Archive.h"
#include "counting/ListFile.h"

namespace {

// The counted text, saved while another document is handed over, is what the
// archive holds; the other document opens once the save is done.
TEST_F(OutsideDocuments, SaveDialogKeepsTheCountedTextAndTheDocumentOpensAfter) {
  HandOverBehindTheSaveDialog();
  if (HasFatalFailure()) return;
  EXPECT_NE(State().find("title= zzz|"), std::string::npos) << "loaded behind the save dialog";

  Send("accept " + Path("files/saved.vlk").toStdString());
  ASSERT_TRUE(Line("saved"));
  EXPECT_TRUE(WaitForState("title= other|counting=0|modal=-")) << State();

  QFile saved(Path("files/saved.vlk"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  const ArchiveParseResult read = ParseArchive(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.archive.rawTotal, 3);
  ASSERT_EQ(read.archive.records.size(), 1u);
  EXPECT_EQ(read.archive.records[0].code, 'z');
  EXPECT_EQ(read.archive.records[0].count, 3);
}

// The save dialog proposes a file name made from the title, in the Documents
// folder, whatever the start of the text: Return saves it there, under that
// name, and the title keeps the start of the text until then.
struct ProposedName {
  const char* name;
  const char* text;
  const char* title;
  const char* proposed;
};

void PrintTo(const ProposedName& c, std::ostream* os) { *os << c.name; }

class SaveDialogName : public OutsideDocuments, public ::testing::WithParamInterface<ProposedName> {};

TEST_P(SaveDialogName, IsAFileNameInTheDocumentsFolder) {
  const ProposedName& c = GetParam();
  const QString documents = Path("files/Documents");
  ASSERT_TRUE(QDir().mkpath(documents));
  Send(std::string("drop ") + c.text);
  ASSERT_TRUE(Line("dropped"));
  ASSERT_TRUE(WaitForState(std::string("title=") + c.title + "|counting=0")) << State();
  Send("save");
  ASSERT_TRUE(WaitForState("|modal=QFileDialog:")) << State();
  Send("proposed");
  std::string proposed;
  ASSERT_TRUE(Line("proposed ", &proposed));
  EXPECT_EQ(proposed, "proposed name=" + std::string(c.proposed) + "|folder=" + documents.toStdString() +
                          "|filters=Archives Tessarune (*.vlk);Tous les fichiers (*)");
  EXPECT_NE(State().find(std::string("title=") + c.title + "|"), std::string::npos);

  Send("accept");
  ASSERT_TRUE(Line("saved"));
  const QString saved = QDir(documents).filePath(QString::fromUtf8(c.proposed));
  EXPECT_TRUE(QFile::exists(saved))
      << saved.toStdString()
      << " holds: " << QDir(documents).entryList(QDir::AllEntries | QDir::Hidden).join(", ").toStdString()
      << "; home holds: " << QDir(Path("files")).entryList(QDir::AllEntries | QDir::Hidden).join(", ").toStdString();
  QString title = QString::fromUtf8(c.proposed);
  title.chop(4);
  EXPECT_TRUE(WaitForState("title=" + title.toStdString() + "|counting=0|modal=-")) << State();
}

INSTANTIATE_TEST_SUITE_P(
    , SaveDialogName,
    ::testing::Values(ProposedName{"DateFirst", "12/05/2024 réunion", " 12/05/202", "12-05-202.vlk"},
                      ProposedName{"ParentFolder", "../notes du jour", " ../notes ", "-notes.vlk"},
                      ProposedName{"HiddenFile", ".bashrc modifié", " .bashrc m", "bashrc m.vlk"},
                      ProposedName{"DotsOnly", "...", " ...", "Sans titre.vlk"},
                      ProposedName{"Plain", "Le vieux chat", " Le vieux ", "Le vieux.vlk"},
                      // The dialog reads quotes as quoted names, "..", the
                      // parent folder and "~", the home folder.
                      ProposedName{"QuotedWord", "Il dit \"oui\"", " Il dit \"o", "Il dit 'o.vlk"},
                      ProposedName{"QuotedParentFolder", "\"..\"", " \"..\"", "'..'.vlk"},
                      ProposedName{"QuotedHomeFolder", "\"~\"", " \"~\"", "'~'.vlk"}),
    [](const ::testing::TestParamInfo<ProposedName>& info) { return std::string(info.param.name); });

// What holds the program up when the document arrives, and what frees it.
struct Busy {
  const char* name;
  std::function<void(OutsideDocuments&)> hold;
  const char* held;  // part of the state while it holds
  std::function<void(OutsideDocuments&)> release;
};

void PrintTo(const Busy& b, std::ostream* os) { *os << b.name; }

class OutsideDocumentsWait : public OutsideDocuments, public ::testing::WithParamInterface<Busy> {};

TEST_P(OutsideDocumentsWait, DocumentOpensOnceTheProgramIsFree) {
  const Busy& b = GetParam();
  Send("drop zzz");
  ASSERT_TRUE(Line("dropped"));
  ASSERT_TRUE(WaitForState("title= zzz|counting=0"));
  b.hold(*this);
  ASSERT_TRUE(WaitForState(b.held)) << State();
  HandOver(Archive("other.vlk", 'q', 5));
  const std::string during = State();
  EXPECT_EQ(during.find("other"), std::string::npos) << during;
  EXPECT_NE(during.find("|queued=1"), std::string::npos) << "the document does not wait: " << during;
  ASSERT_NE(during.find(b.held), std::string::npos) << "freed before the hand-over, try again: " << during;
  b.release(*this);
  EXPECT_TRUE(WaitForState("title= other|counting=0|modal=-")) << State();
}

INSTANTIATE_TEST_SUITE_P(
    , OutsideDocumentsWait,
    ::testing::Values(Busy{"MessageBox",
                           [](OutsideDocuments& t) {
                             QFile bad(t.Path("files/bad.vlk"));
                             ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
                             bad.write("no");
                             bad.close();
                             t.HandOver(bad.fileName());
                           },
                           "|modal=QMessageBox:", [](OutsideDocuments& t) { t.Send("close"); }},
                      Busy{"PreferencesWindow", [](OutsideDocuments& t) { t.Send("prefs"); },
                           "|modal=QDialog:Préférences", [](OutsideDocuments& t) { t.Send("close"); }},
                      Busy{"ReplaceAddQuestion",
                           [](OutsideDocuments& t) {
                             t.Send("ask");
                             t.Send("drop yy");
                           },
                           "|modal=QDialog:Comptage d'un texte",
                           [](OutsideDocuments& t) {
                             // Remplacer counts the text; the document then asks again.
                             t.Send("remplacer");
                             ASSERT_TRUE(t.Line("dropped"));
                             ASSERT_TRUE(t.WaitForState("|modal=QDialog:Ouverture d'archive"));
                             t.Send("remplacer");
                           }},
                      // A menu open, then Escape meant for it, which leaves the bar holding
                      // the keyboard, and the Escape that leaves the bar: the document opens
                      // once the bar has let the keyboard go.
                      Busy{"MenuOfTheBar", [](OutsideDocuments& t) { t.Send("menubar"); }, "|popup=QMenu:Fichier",
                           [](OutsideDocuments& t) {
                             t.Send("escape");
                             ASSERT_TRUE(t.WaitForState("|modal=-|popup=-|focus=QMenuBar")) << t.State();
                             EXPECT_EQ(t.State().find("other"), std::string::npos)
                                 << "opened while the bar held the keyboard";
                             t.Send("escape");
                           }},
                      Busy{"NanoRightClickMenu", [](OutsideDocuments& t) { t.Send("nanomenu"); },
                           "|popup=QMenu:", [](OutsideDocuments& t) { t.Send("escape"); }},
                      // In ask mode the question waits for the menu too: neither the Escape
                      // meant for the menu nor the one that leaves its bar answers it.
                      Busy{"MenuOfTheBarInAskMode",
                           [](OutsideDocuments& t) {
                             t.Send("ask");
                             t.Send("menubar");
                           },
                           "|popup=QMenu:Fichier",
                           [](OutsideDocuments& t) {
                             t.Send("escape");
                             ASSERT_TRUE(t.WaitForState("|modal=-|popup=-|focus=QMenuBar")) << t.State();
                             t.Send("escape");
                             ASSERT_TRUE(t.WaitForState("|modal=QDialog:Ouverture d'archive|popup=-")) << t.State();
                             t.Send("remplacer");
                           }}),
    [](const ::testing::TestParamInfo<Busy>& info) { return std::string(info.param.name); });

// A document handed over during a count opens once the count has ended. The
// first program is stopped from the moment its count starts until the second
// start has sent its document, so that the document is read at the first turn
// of the event loop, long before a count of 100 MB ends, however fast the
// machine counts.
TEST_F(OutsideDocuments, DocumentHandedOverDuringACountOpensAfterIt) {
  Send("droplong 100");
  ASSERT_TRUE(Line("dropped"));
  ::kill(pid_t(user_.processId()), SIGSTOP);
  QProcess second;
  second.setProcessEnvironment(Environment());
  second.start(TESSARUNE_PROGRAM, {Archive("other.vlk", 'q', 5)});
  EXPECT_FALSE(second.waitForFinished(1000));  // it waits for the first program's answer
  ::kill(pid_t(user_.processId()), SIGCONT);
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_TRUE(WaitForState("title= other|counting=0|modal=-")) << State();
}

// A second start that gives up waiting (the first program stopped for
// longer than it waits) says so in French on its standard error and exits
// 1; the first program, once it goes on, does not open the document.
TEST_F(OutsideDocuments, AStartThatGaveUpIsToldAndItsDocumentIsNotOpened) {
  Send("drop zzz");
  ASSERT_TRUE(Line("dropped"));
  ASSERT_TRUE(WaitForState("title= zzz|counting=0|modal=-")) << State();
  ::kill(pid_t(user_.processId()), SIGSTOP);
  QProcess second;
  second.setProcessEnvironment(Environment());
  second.start(TESSARUNE_PROGRAM, {Archive("other.vlk", 'q', 5)});
  const bool finished = second.waitForFinished(30000);
  ::kill(pid_t(user_.processId()), SIGCONT);
  ASSERT_TRUE(finished);
  EXPECT_EQ(second.exitCode(), 1);
  const std::string said = second.readAllStandardError().toStdString();
  EXPECT_NE(said.find("ne r\xC3\xA9pond pas"), std::string::npos) << said;
  EXPECT_EQ(said.find("does not answer"), std::string::npos) << said;

  // The stopped program reads the abandoned start's message as soon as it
  // goes on, before a later start's. That one is served as usual, and its
  // document is the only one received.
  HandOver(Archive("third.vlk", 'r', 2));
  EXPECT_TRUE(WaitForState("title= third|counting=0|modal=-")) << State();
  const std::string after = State();
  EXPECT_NE(after.find("|received=1|"), std::string::npos) << "the abandoned start's document was taken: " << after;
}

// Quitting while a document waits drops it; the program ends with code 0.
TEST_F(OutsideDocuments, QuittingDropsWhatWaits) {
  HandOverBehindTheSaveDialog();
  if (HasFatalFailure()) return;
  ::kill(pid_t(user_.processId()), SIGTERM);
  ASSERT_TRUE(user_.waitForFinished(30000));
  EXPECT_EQ(user_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(user_.exitCode(), 0);
}

}  // namespace

namespace {

// The first program may write no file beyond a few bytes, as a quota or
// `ulimit -f` allows; the signal the system sends for a write past the limit
// has its default action, which ends a program that does not ignore it.
class SaveUnderAFileSizeLimit : public OutsideDocuments {
 public:
  static constexpr rlim_t kLimit = 256;  // the instance's lock file fits
  void SetUp() override {
    childSetup_ = [] {
      ::signal(SIGXFSZ, SIG_DFL);
      const rlimit limit{kLimit, kLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    OutsideDocuments::SetUp();
  }
};

// A save past the limit is refused with the program's own message; the
// archive it would have replaced stays as it was, no temporary file is left
// beside it, and the program goes on.
TEST_F(SaveUnderAFileSizeLimit, IsToldAndKeepsTheOldArchive) {
  const QString target = Archive("saved.vlk", 'q', 5);
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  const QByteArray before = old.readAll();
  old.close();

  std::string text;  // every printable ASCII character: an archive of 94 records, well past the limit
  for (char c = '!'; c <= '~'; ++c) text += c;
  Send("drop " + text);
  ASSERT_TRUE(Line("dropped"));
  ASSERT_TRUE(WaitForState("counting=0|modal=-")) << State();
  Send("save");
  ASSERT_TRUE(WaitForState("|modal=QFileDialog:")) << State();
  Send("accept " + target.toStdString());
  ASSERT_TRUE(WaitForState("|modal=QMessageBox:")) << State();
  Send("yes");  // when the box asks whether to replace the file
  std::string answer;
  ASSERT_TRUE(Line("", &answer));

  std::string message;
  QDeadlineTimer deadline(30000);
  while (!deadline.hasExpired() && user_.state() == QProcess::Running) {
    Send("message");
    if (!Line("message ", &message) || message.find("taille maximale") != std::string::npos) break;
    QThread::msleep(50);
  }
  ASSERT_EQ(user_.state(), QProcess::Running) << "the program ended during the save";
  EXPECT_NE(message.find("n'a pas pu \xC3\xAAtre enregistr\xC3\xA9"), std::string::npos) << message;
  EXPECT_NE(message.find("taille maximale"), std::string::npos) << message;

  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), before) << "the old archive was changed";
  const QStringList left = QDir(Path("files")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_EQ(left, QStringList{"saved.vlk"}) << left.join(", ").toStdString();

  Send("close");
  EXPECT_TRUE(WaitForState("|modal=-")) << State();
}

}  // namespace

namespace {

// A thousand names of missing files on the command line: each one is told
// in a message box of its own, one after the other.
class QuitDuringTheCommandLineMessages : public OutsideDocuments {
 public:
  static constexpr int kDocuments = 1000;
  void SetUp() override {
    for (int i = 0; i < kDocuments; ++i) arguments_ << Path(QString("files/absent-%1.vlk").arg(i));
    OutsideDocuments::SetUp();
  }
};

// A termination signal while the first message is up ends the program at
// once with code 0: the box is closed and no other one is made.
TEST_F(QuitDuringTheCommandLineMessages, EndPromptlyWithNoFurtherBox) {
  ASSERT_TRUE(WaitForState("|modal=QMessageBox:")) << State();
  Send("message");
  std::string first;
  ASSERT_TRUE(Line("message ", &first));
  EXPECT_NE(first.find("absent-0.vlk"), std::string::npos) << first;

  ::kill(pid_t(user_.processId()), SIGTERM);
  const bool ended = user_.waitForFinished(5000);
  if (!ended) {
    // What the program shows now, to say how far it went.
    Send("message");
    std::string now;
    Line("message ", &now, 2000);
    ADD_FAILURE() << "still running 5 s after the signal; message up: " << now;
    return;
  }
  EXPECT_EQ(user_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(user_.exitCode(), 0);
}

}  // namespace

namespace {

// Lists whose names have no space, each wider than any message box: one
// sound, one whose file cannot be read.
const std::string kLongName(200, 'n');
const std::string kUnreadableName(190, 'u');

class BoxesQuotingAListName : public OutsideDocuments {
 public:
  void SetUp() override {
    const QString lists = Path("config/Tessarune32 prefs/ponctuation");
    ASSERT_TRUE(QDir().mkpath(lists));
    const auto write = [&](const std::string& name, const std::string& bytes) {
      QFile f(QDir(lists).filePath(QString::fromStdString(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes.data(), qint64(bytes.size()));
    };
    write(kLongName, SerializeListFile({'!', '?'}));
    write(kUnreadableName, "abc");  // not a whole number of codes
    OutsideDocuments::SetUp();
  }
};

// What puts up a box that quotes a list name, and the name as it quotes it.
struct NameBox {
  const char* name;
  std::function<void(BoxesQuotingAListName&)> open;
  std::string quoted;
};

void PrintTo(const NameBox& b, std::ostream* os) { *os << b.name; }

class ListNameBox : public BoxesQuotingAListName, public ::testing::WithParamInterface<NameBox> {};

// The name shows whole, inside the box: it wraps where it has no space
// instead of running past the box's edge.
TEST_P(ListNameBox, ShowsTheNameWhole) {
  const NameBox& b = GetParam();
  Send("punctuation");
  b.open(*this);
  ASSERT_TRUE(WaitForState("|modal=QMessageBox:")) << State();
  Send("boxfit");
  std::string line;
  ASSERT_TRUE(Line("boxfit ", &line));
  int widest = 0, room = 0, inside = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "boxfit widest=%d|room=%d|inside=%d|", &widest, &room, &inside), 3) << line;
  EXPECT_LE(widest, room) << "a piece of the text runs past the box's edge: " << line;
  EXPECT_EQ(inside, 1) << line;
  EXPECT_NE(line.find(b.quoted), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    , ListNameBox,
    ::testing::Values(NameBox{"DeleteQuestion",
                              [](BoxesQuotingAListName& t) {
                                t.Send("choose " + kLongName);
                                t.Send("choose Supprimer");
                              },
                              "«\u00A0" + kLongName + "\u00A0» ?"},
                      NameBox{"UnreadableList", [](BoxesQuotingAListName& t) { t.Send("choose " + kUnreadableName); },
                              "«\u00A0" + kUnreadableName + "\u00A0»"},
                      // The lists folder has become a file: the list cannot
                      // be saved.
                      NameBox{"ListNotSaved",
                              [](BoxesQuotingAListName& t) {
                                t.Send("choose " + kLongName);
                                t.Send("minus");
                                ASSERT_TRUE(t.WaitForState("|modal=-")) << t.State();
                                const QString lists = t.Path("config/Tessarune32 prefs/ponctuation");
                                ASSERT_TRUE(QDir(lists).removeRecursively());
                                QFile file(lists);
                                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                t.Send("choose Enregistrer");
                              },
                              "«\u00A0" + kLongName + "\u00A0»"}),
    [](const ::testing::TestParamInfo<NameBox>& info) { return std::string(info.param.name); });

// Thousands of punctuation lists in the preferences folder: both popups
// offer every one (how soon the program and its punctuation window are up
// with them is measured in test_many_lists.cpp).
class ManyLists : public OutsideDocuments {
 public:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    many_lists::WriteLists(Path("config"));
    if (HasFatalFailure()) return;
    OutsideDocuments::SetUp();
  }
};

TEST_F(ManyLists, BothPopupsOfferEveryList) {
  Send("punctuation");
  ASSERT_TRUE(Line("punctuation shown"));
  Send("popups");
  std::string popups;
  ASSERT_TRUE(Line("popups ", &popups));
  EXPECT_EQ(popups, many_lists::EveryListOffered());
}

}  // namespace
