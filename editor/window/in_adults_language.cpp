/*
 * Translates the core's sentences under the lumble::Sentence context and fills in their parts.
 * entryRefusal builds its "typed: why" line as one more such sentence, whose second part is the
 * reason, already translated.
 */
#include "editor/window/in_adults_language.h"

#include "editor/in_quotes.h"

#include <QCoreApplication>

namespace lumble {

QString said(const Sentence& sentence)
{
    const QString pattern = QCoreApplication::translate("lumble::Sentence", sentence.pattern.c_str());
    return QString::fromStdString(fillParts(pattern.toStdString(), sentence.parts));
}

QString entryRefusal(const EntryProblem& problem)
{
    if (problem.typed.empty())
        return said(problem.why);
    return said({QT_TRANSLATE_NOOP("lumble::Sentence", "%1: %2"),
                 {inQuotes(problem.typed), said(problem.why).toStdString()}});
}

} // namespace lumble
