// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "platform/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

namespace vcl {

namespace {

// --help-all, which Qt's own parser offers to list Qt's options too, answers as --help does: the
// help names Qt's options and says where they are described.
QCommandLineOption helpOption() {
    // The names work as one option, so a question about any of them answers for all three.
    return QCommandLineOption(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("help-all")});
}
QCommandLineOption versionOption() {
    return QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
}

// Single-dash words are options of their own, as Qt's are (-platform, -reverse): "-reverse"
// must never read as -r -e -v (--version) ...
bool parse(QCommandLineParser &parser, const QStringList &arguments) {
    // Qt's default would read such a word as a cluster of single letters. In this mode "-reverse"
    // is one option named "reverse", unknown here. The mode has to be set before parsing.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    // False for an unknown option or a misused one. Plain words such as "foo" do not make it
    // false, so callers look at the positional arguments themselves.
    return parser.parse(arguments);
}

// The identity's strings are taken as UTF-8 whatever the locale. A null pointer gives an empty
// text.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

// As GNU's coding standards have it: usage, options, and where to report bugs.
QString helpText(const ProgramIdentity &identity) {
    // One arg call with all five values fills every place in a single pass, so a "%1" inside a
    // value stays as it is.
    return QStringLiteral(
               "Usage: %1 [--help | --version] [Qt's options]\n"
               "%2, a %3.\n"
               "Started without options, it opens the game's window.\n"
               "\n"
               "  -h, --help     show this help and exit (also --help-all)\n"
               "  -v, --version  show the version and exit\n"
               "\n"
               "Qt's standard options, such as -platform, -display and -style, are taken as Qt\n"
               "takes them. The rules and the keys are in the manual page %1(6).\n"
               "\n"
               "Report bugs to: <%4>\n"
               "%2 home page: <%5>\n")
        .arg(text(identity.command), text(identity.name), text(identity.summary),
             text(identity.bugTracker), text(identity.homepage));
}

QString versionText(const ProgramIdentity &identity) {
    return QStringLiteral(
               "%1 (%2) %3\n"
               "Copyright (C) %4\n"
               "License %5: <https://spdx.org/licenses/%5.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(text(identity.command), text(identity.name), text(identity.version),
             text(identity.copyright), text(identity.licence));
}

// The option as it was written: the parser keeps only its name.
QString asWritten(const QStringList &arguments, const QString &name) {
    // The first argument is the program's own name and is skipped.
    for (const QString &argument : arguments.mid(1)) {
        // "--speed=3" becomes "--speed" here and "speed" once its dashes are gone, which is the
        // form the parser reports.
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        // Returned with its dashes but without its value: "--speed" for "--speed=3".
        if (bare == name) return argument.section(QLatin1Char('='), 0, 0);
    }
    return name;
}

QString refusal(const QCommandLineParser &parser, const QStringList &arguments) {
    // Unknown options are named before stray words, whatever their order: "foo --bar" is refused
    // for "--bar". Only the first of each kind is named.
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("unknown option '%1'")
            .arg(asWritten(arguments, parser.unknownOptionNames().constFirst()));
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'")
            .arg(parser.positionalArguments().constFirst());
    // What remains is a known option used wrongly, such as one given a value it does not take.
    return parser.errorText();
}

}  // namespace

void declareIdentity(const ProgramIdentity &identity) {
    QCoreApplication::setApplicationVersion(text(identity.version));
    QGuiApplication::setDesktopFileName(text(identity.desktopId));
}

std::optional<Ending> helpOrVersion(int argc, char **argv, const ProgramIdentity &identity) {
    QStringList arguments;
    // Read from argv itself, as no application object need exist yet.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // The result is ignored on purpose: Qt's own options are still present and unknown to this
    // parser, yet "-platform xcb --help" still sets help.
    parse(parser, arguments);
    // Help is asked about first, so it wins where both are given.
    if (parser.isSet(helpOption())) return Ending::answering(helpText(identity));
    if (parser.isSet(versionOption())) return Ending::answering(versionText(identity));
    return std::nullopt;
}

std::optional<Ending> argumentsLeft(const ProgramIdentity &identity) {
    // Needs the application object, whose list no longer holds the options Qt took.
    const QStringList arguments = QCoreApplication::arguments();
    QCommandLineParser parser;
    if (parse(parser, arguments) && parser.positionalArguments().isEmpty()) return std::nullopt;
    return Ending::refusing(QStringLiteral("%1; '%2 --help' lists the options")
                                .arg(refusal(parser, arguments), text(identity.command)),
                            kExitUsage);
}

}  // namespace vcl
