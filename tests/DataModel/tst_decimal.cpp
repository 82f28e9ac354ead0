/*
 * Checks how Decimal reads text, writes it back and compares. Qt Test runs each slot that has a
 * _data partner once per row of that partner's table, so a new case is usually just a new row. The
 * rows lie around the type's limits: 28 decimal places and a largest value of 2^96 - 1. The slots
 * share no state and can run in any order.
 */
#include "DataModel/Decimal.h"

#include <QTest>

class DecimalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsItsDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("trailing zeros") << "12.3400"
                                        << "12.3400";
        QTest::newRow("largest") << "79228162514264337593543950335"
                                 << "79228162514264337593543950335";
        QTest::newRow("smallest step") << "-0.0000000000000000000000000001"
                                       << "-0.0000000000000000000000000001";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("zero with places") << "0.00"
                                          << "0.00";
        // An exponent is worked into the digits and never written back.
        QTest::newRow("exponent") << "1.5e3"
                                  << "1500";
        QTest::newRow("negative exponent") << "25e-3"
                                           << "0.025";
        // The input is 1.5 steps of the last place and becomes 2. The next row is 2.5 steps and
        // also becomes 2, which tells half-to-even from rounding halves up, where it would be 3.
        QTest::newRow("rounds past 28 places") << "0.00000000000000000000000000015"
                                               << "0.0000000000000000000000000002";
        QTest::newRow("half to even") << "0.00000000000000000000000000025"
                                      << "0.0000000000000000000000000002";
        QTest::newRow("many digits") << "1.2345678901234567890123456789"
                                     << "1.2345678901234567890123456789";
        // The digits are those of the largest value plus one more 5. Rounding to 28 places would
        // give ...336, one above the limit, so one more place is dropped and 27 remain.
        QTest::newRow("too many digits round") << "7.92281625142643375935439503355"
                                               << "7.922816251426433759354395034";
    }
    void keepsItsDigits() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto d = Decimal::Parse(text.toStdString());
        // QVERIFY leaves the slot on failure, so the next line never dereferences an empty
        // optional.
        QVERIFY(d);
        QCOMPARE(QString::fromStdString(d->ToString()), written);
    }

    void refusesWhatIsNoDecimal_data() {
        QTest::addColumn<QString>("text");
        // One more than the largest value: a whole number has no places to round away, so it is
        // refused.
        QTest::newRow("too large") << "79228162514264337593543950336";
        QTest::newRow("exponent too large") << "1e30";
        QTest::newRow("letters") << "12a";
        QTest::newRow("empty") << "";
        QTest::newRow("bare exponent") << "1e";
    }
    void refusesWhatIsNoDecimal() {
        QFETCH(QString, text);
        QVERIFY(!Decimal::Parse(text.toStdString()));
    }

    void equalityIsByValue() {
        // The two differ when written, yet compare equal: trailing zeros count for ToString, not
        // for equality.
        QCOMPARE(*Decimal::Parse("12.34"), *Decimal::Parse("12.3400"));
        QCOMPARE(*Decimal::Parse("-0"), Decimal());
        QVERIFY(!(*Decimal::Parse("1.2") == *Decimal::Parse("-1.2")));
        // The smallest 64-bit value has no positive counterpart in 64 bits, so simply negating it
        // would overflow. It is spelled as a subtraction because 9223372036854775808 does not fit
        // a long long literal.
        QCOMPARE(Decimal::FromInt(-9223372036854775807LL - 1).ToString(),
                 std::string("-9223372036854775808"));
    }
};

QTEST_APPLESS_MAIN(DecimalTest)
#include "tst_decimal.moc"
