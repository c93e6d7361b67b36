// The command line: the options the program answers by itself, and the
// documents. Qt's parser reads it; the texts come from the application.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "framework/run/Application.h"
#include "framework/toolkit/QtText.h"
#include "framework/run/Run.h"

namespace fw::detail {

namespace {

// The toolkit's own options, which it takes out of the command line when it
// starts (its general ones, its widgets' and the X11 platform's). They are
// known before it starts, so that an unknown option is refused there, the
// same way with a display or without one.
// The list is the one of Qt 6.4.2 (Debian 12); guarded by CommandLine.ToolkitOptionsAreNotDocuments
// and Refusals.AreTheSameWithoutADisplay (tests/commandline/test_command_line.cpp).
struct ToolkitOption {
  const char* name;
  bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
};

// The argument as the user typed it for an option the parser did not know
// (the parser gives the name without its dashes or value).
String TypedOption(const QStringList& args, const QString& name) {
  for (const QString& arg : args) {
    if (arg == QStringLiteral("--")) break;
    if (!arg.startsWith(u'-') || arg == QStringLiteral("-")) continue;
    QString bare = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
    bare = bare.section(u'=', 0, 0);
    if (bare == name) return FromQ(arg.section(u'=', 0, 0));
  }
  return FromQ(QStringLiteral("--") + name);
}

// The option that the parser refused for its value: a toolkit option that
// takes a value, last with none, or one that takes none given one
// ("--reverse=1"). The arguments are read as the parser reads them: an
// option's value is the argument after it, or what follows its '='.
CommandLineRequest ValueRefusal(const QStringList& args, const QString& parserError) {
  CommandLineRequest request;
  request.kind = CommandLineRequest::Refuse;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QStringLiteral("--")) break;
    if (!arg.startsWith(u'-') || arg == QStringLiteral("-")) continue;
    const QString bare = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1).section(u'=', 0, 0);
    const bool valueGiven = arg.contains(u'=');
    for (const ToolkitOption& option : kToolkitOptions) {
      if (bare != QLatin1String(option.name)) continue;
      if (option.takesValue && !valueGiven && i + 1 == args.size()) {
        request.refusal = CommandLineRequest::ValueMissing;
        request.refused = FromQ(arg);
        return request;
      }
      if (!option.takesValue && valueGiven) {
        request.refusal = CommandLineRequest::ValueUnexpected;
        request.refused = FromQ(arg.section(u'=', 0, 0));
        return request;
      }
      if (option.takesValue && !valueGiven) ++i;  // its value
    }
  }
  request.refused = FromQ(parserError);  // not found: as the parser said it
  return request;
}

// Writes a text of the texts table (carriage returns as line ends) and ends
// its last line.
void Write(std::FILE* stream, const String& text) {
  QString lines = DisplayText(text);
  if (!lines.endsWith(u'\n')) lines += u'\n';
  std::fputs(lines.toUtf8().constData(), stream);
  std::fflush(stream);
}

}  // namespace

CommandLineRequest ReadCommandLine(const std::vector<String>& args) {
  QStringList list{QStringLiteral("tessarune")};
  for (const String& arg : args) list << ToQ(arg);
  QCommandLineParser parser;
  // "-help" is the option "help", not -h -e -l -p: Qt's own single-dash
  // options ("-platform", "-reverse") must not read as a run of letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  for (const ToolkitOption& option : kToolkitOptions) {
    QCommandLineOption known(QString::fromLatin1(option.name));
    if (option.takesValue) known.setValueName(QStringLiteral("value"));
    parser.addOption(known);
  }
  const bool known = parser.parse(list);

  CommandLineRequest request;
  if (parser.isSet(help)) {
    request.kind = CommandLineRequest::Help;
  } else if (parser.isSet(version)) {
    request.kind = CommandLineRequest::Version;
  } else if (!known) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
      // A known option refused for its value: the parser says why only in
      // English, so the program finds the option itself.
      request = ValueRefusal(list.mid(1), parser.errorText());
    } else {
      request.kind = CommandLineRequest::Refuse;
      request.refused = TypedOption(list.mid(1), unknown.first());
    }
  } else {
    for (const QString& arg : parser.positionalArguments()) request.documents.push_back(FromQ(arg));
  }
  return request;
}

int AnswerCommandLine(const CommandLineRequest& request, const CommandLineTexts& texts) {
  switch (request.kind) {
    case CommandLineRequest::Help:
      Write(stdout, texts.usage);
      return 0;
    case CommandLineRequest::Version:
      Write(stdout, texts.version);
      return 0;
    case CommandLineRequest::Refuse: {
      const std::function<String(const String&)>& refusal =
          request.refusal == CommandLineRequest::ValueMissing      ? texts.valueMissing
          : request.refusal == CommandLineRequest::ValueUnexpected ? texts.valueUnexpected
                                                                   : texts.unknownOption;
      Write(stderr, refusal ? refusal(request.refused) : request.refused);
      return 2;
    }
    case CommandLineRequest::Run:
      break;
  }
  return 0;
}

int TellInstanceSilent(const CommandLineTexts& texts) {
  Write(stderr, texts.instanceSilent.empty() ? String("tessarune : Tessarune est déjà ouvert mais ne répond pas.")
                                             : texts.instanceSilent);
  return 1;
}

void TellNoApplication(const CommandLineTexts& texts) {
  Write(stderr,
        texts.noApplication.empty() ? String("tessarune : le programme n'a pas pu démarrer.") : texts.noApplication);
}

}  // namespace fw::detail
