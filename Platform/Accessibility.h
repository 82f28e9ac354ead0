#pragma once

#include <QString>

class QLabel;
class QListView;
class QWidget;

namespace Platform {

// Makes a label a message line: a screen reader reads it as its role word and its current text ("Error:
// The service answered 500 Internal Server Error"), and hears of each new text as a change of its name.
// The role word is by default the accessible name that the form gives the label. The text is set as
// before, with setText; an empty line has an empty name. A second call changes nothing.
void MakeMessageLine(QLabel* line, const QString& role = {});
[[nodiscard]] bool IsMessageLine(const QWidget* widget);

// Reports each item of the list with its state, also that an item without Qt::ItemIsEnabled cannot be
// chosen, which Qt's own list interface leaves out.
void ReportItemStates(QListView* list);

} // namespace Platform
