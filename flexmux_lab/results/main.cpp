/*
 * Console entry point: installs a translation if one loads, lets the command fill two strings,
 * prints them and returns its status.
 */
#include "results/resultscommand.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Russian for a Russian system, English (the texts in the code) otherwise.
    QTranslator translator;
    if (translator.load(QLocale::system(), QStringLiteral("flexmux_results"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
    QString out, err;
    const int status = runResultsCommand(QCoreApplication::arguments(), out, err);
    std::fputs(out.toUtf8().constData(), stdout);
    // Flushed so that the table comes before the messages when both streams go to one terminal.
    std::fflush(stdout);
    std::fputs(err.toUtf8().constData(), stderr);
    return status;
}
