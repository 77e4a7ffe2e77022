#include "results/resultscommand.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QString out, err;
    const int status = runResultsCommand(QCoreApplication::arguments(), out, err);
    std::fputs(out.toUtf8().constData(), stdout);
    std::fflush(stdout);
    std::fputs(err.toUtf8().constData(), stderr);
    return status;
}
