/*
 * Turns a number into a yes or no text, without a way back.
 */
#include "ViewModels/Converters.h"

#include "Platform/NotImplemented.h"

QVariant NumberToYesNo::Convert(const QVariant& value, int, const QVariant&, const QString&) const {
    // toInt() gives 0 for a value it cannot convert, which shows as "No".
    return value.toInt() == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
}

QVariant NumberToYesNo::ConvertBack(const QVariant&, int, const QVariant&, const QString&) const {
    throw Platform::NotImplementedError();
}
