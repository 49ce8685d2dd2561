// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "platform/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace vcl {

namespace {

const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});

// Single-dash words are options of their own, as Qt's are (-platform, -reverse): "-reverse"
// must never read as -r -e -v (--version) ...
bool parse(QCommandLineParser &parser, const QStringList &arguments) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    return parser.parse(arguments);
}

QString helpText(const ProgramIdentity &identity) {
    return QStringLiteral(
               "Usage: %1 [--help | --version] [Qt's options]\n"
               "%2, a %3.\n"
               "Started without options, it opens the game's window.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "\n"
               "Qt's standard options, such as -platform, -display and -style, are taken as Qt\n"
               "takes them. The rules and the keys are in the manual page %1(6).\n")
        .arg(QString::fromUtf8(identity.command), QString::fromUtf8(identity.name),
             QString::fromUtf8(identity.summary));
}

// The option as it was written: the parser keeps only its name.
QString asWritten(const QStringList &arguments, const QString &name) {
    for (const QString &argument : arguments.mid(1)) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        if (bare == name) return argument.section(QLatin1Char('='), 0, 0);
    }
    return name;
}

QString refusal(const QCommandLineParser &parser, const QStringList &arguments) {
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("unknown option '%1'")
            .arg(asWritten(arguments, parser.unknownOptionNames().first()));
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
    return parser.errorText();
}

}  // namespace

void DeclareIdentity(const ProgramIdentity &identity) {
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity.version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity.desktopId));
}

void AnswerHelpOrVersion(int argc, char **argv, const ProgramIdentity &identity) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parse(parser, arguments);
    QString answer;
    if (parser.isSet(helpOption))
        answer = helpText(identity);
    else if (parser.isSet(versionOption))
        answer = QStringLiteral("%1 %2\n").arg(QString::fromUtf8(identity.command),
                                               QString::fromUtf8(identity.version));
    if (answer.isEmpty()) return;
    std::fputs(qUtf8Printable(answer), stdout);
    std::exit(std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool RefuseArgumentsLeft(const ProgramIdentity &identity) {
    const QStringList arguments = QCoreApplication::arguments();
    QCommandLineParser parser;
    if (parse(parser, arguments) && parser.positionalArguments().isEmpty()) return false;
    std::fprintf(stderr, "%s: %s; '%s --help' lists the options\n", identity.command,
                 qUtf8Printable(refusal(parser, arguments)), identity.command);
    return true;
}

}  // namespace vcl
