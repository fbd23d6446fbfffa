/*
 * Translates the core's reason under the lumble::EntryProblem context, fills a %1 in it with the
 * refused word, and puts the quoted typed text before it when there is one.
 */
#include "editor/window/entry_refusal.h"

#include "editor/in_quotes.h"

#include <QCoreApplication>

namespace lumble {

QString entryRefusal(const EntryProblem& problem)
{
    QString why = QCoreApplication::translate("lumble::EntryProblem", problem.why.c_str());
    if (why.contains(QLatin1String("%1")))
        why = why.arg(QString::fromStdString(problem.word));
    if (problem.typed.empty())
        return why;
    return QCoreApplication::translate("lumble::EntryProblem", "%1: %2")
        .arg(QString::fromStdString(inQuotes(problem.typed)), why);
}

} // namespace lumble
