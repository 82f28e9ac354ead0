#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <map>
#include <set>

namespace TestSupport {

// The controls of a page that a person works with: buttons, boxes, choosers and lists, shown and enabled.
inline QWidgetList UsableControls(const QWidget* page) {
    QWidgetList controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget);
        // A combo box's own line edit and list belong to the combo box.
        if (control && widget->isVisible() && widget->isEnabled() &&
            !qobject_cast<QComboBox*>(widget->parentWidget()))
            controls << widget;
    }
    return controls;
}

// The usable controls that a screen reader has no name for, by object name.
inline QStringList UnnamedControls(const QWidget* page) {
    QStringList unnamed;
    for (QWidget* widget : UsableControls(page)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    return unnamed;
}

// The usable controls that pressing Tab, over and over from the first of them, never reaches. The page
// must be in the active window.
inline QStringList ControlsTabDoesNotReach(const QWidget* page) {
    const QWidgetList controls = UsableControls(page);
    if (controls.isEmpty())
        return {};
    std::set<QWidget*> reached;
    controls.first()->setFocus(Qt::TabFocusReason);
    for (qsizetype press = 0; press < 3 * controls.size() + 10; ++press) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            break;
        for (QWidget* at = focused; at; at = at->parentWidget())
            reached.insert(at); // a combo box's line edit stands for its combo box
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Tab enters a group of radio buttons at its chosen one; the arrow keys move within the group.
    const auto reachedGroupOf = [&reached](QWidget* widget) {
        auto* radio = qobject_cast<QRadioButton*>(widget);
        if (!radio || !radio->autoExclusive())
            return false;
        for (QRadioButton* sibling :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (reached.count(sibling))
                return true;
        return false;
    };
    QStringList missed;
    for (QWidget* widget : controls)
        if (!reached.count(widget) && !reachedGroupOf(widget))
            missed << widget->objectName();
    return missed;
}

// The access keys (the letter after a single '&' of a label or a button) that more than one text takes
// among the widgets shown together under these roots, each with those texts.
inline QStringList AccessKeyClashes(const QList<const QWidget*>& roots) {
    std::set<QWidget*> seen;
    std::map<QChar, QStringList> texts;
    for (const QWidget* root : roots)
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            // A widget hidden under its root (a step not shown, say) is not shown with the others.
            if (!widget->isVisibleTo(root) || !seen.insert(widget).second)
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* pressable = qobject_cast<QAbstractButton*>(widget))
                text = pressable->text();
            for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
                 at = text.indexOf(u'&', at + 2))
                if (text.at(at + 1) != u'&') {
                    texts[text.at(at + 1).toLower()] << text;
                    break;
                }
        }
    QStringList clashes;
    for (const auto& [key, users] : texts)
        if (users.size() > 1)
            clashes << QString(key) + QStringLiteral(": ") + users.join(QStringLiteral(", "));
    return clashes;
}
inline QStringList AccessKeyClashes(const QWidget* page) {
    return AccessKeyClashes(QList<const QWidget*>{page});
}

// What keeps a person on the keyboard or with a screen reader from a page's controls, one line each kind;
// empty when nothing does.
inline QString ControlProblems(const QWidget* page) {
    QStringList problems;
    const auto add = [&problems](const char* what, const QStringList& found) {
        if (!found.isEmpty())
            problems << QLatin1String(what) + found.join(QStringLiteral(", "));
    };
    add("no accessible name: ", UnnamedControls(page));
    add("not reached by Tab: ", ControlsTabDoesNotReach(page));
    add("access keys taken twice: ", AccessKeyClashes(page));
    return problems.join(u'\n');
}

} // namespace TestSupport
