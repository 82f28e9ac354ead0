#pragma once

#include <QLabel>
#include <QString>

namespace Views::Tradeloom {

// What the status line of a filter or mapping page says: a running load or save, a failure, or a plain note.
enum class StatusKind { Note, Busy, Failure };

// Shows the line in the look of its kind, as the wizard's steps show theirs; an empty text hides it.
inline void ShowStatus(QLabel* line, const QString& text, StatusKind kind) {
    static const QString looks[] = {QStringLiteral("color: #3d444d;"),
                                    QStringLiteral("color: #0b6bcb; font-style: italic;"),
                                    QStringLiteral("color: #b42318;")};
    line->setText(text);
    line->setStyleSheet(looks[static_cast<int>(kind)]);
    line->setVisible(!text.isEmpty());
}

} // namespace Views::Tradeloom
