/*
 * Checks how StaticViewModel asks the service for an access token, what it accepts as one and how
 * it words a failure. GetToken posts the user and password as a form to /token, reads the reply
 * and reports through an InformationModel. A usable token goes into the static TLToken, from which
 * later requests take their Authorization header; a failed attempt leaves the old token in place.
 * TryGetToken also hands the token back to the caller. Address, user, password and token are
 * static, so init restores the starting point for the next test.
 */
#include "ViewModels/StaticViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;

namespace {

// A known value put in place before a test, so that an attempt which must not touch the token can
// be seen to have left it alone.
const Text previousToken = "previous-token";

QString q(const Text& text) {
    // The marker keeps an absent text apart from an empty one when the two are compared as
    // strings.
    return text ? QString::fromStdString(*text) : QStringLiteral("<absent>");
}

} // namespace

class ServiceTokenTest : public QObject {
    Q_OBJECT
    FakeService fake;

private Q_SLOTS:
    void init() {
        fake.Reset();
        TestSupport::ResetServiceContext(fake.BaseUrl());
        // This comes after the context reset, so that the reset cannot undo it.
        StaticViewModel::TLToken = previousToken;
    }

    void tokenIsTheAccessTokenOfTheReplyObject_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("token");
        QTest::newRow("access_token first")
            << J("{'access_token':'eyJ0.abc-_','token_type':'bearer','expires_in':1199}") << "eyJ0.abc-_";
        QTest::newRow("access_token only") << J("{'access_token':'solo'}") << "solo";
        // Commas inside the token must survive, which rules out finding it by splitting the reply
        // at commas.
        QTest::newRow("token holding a comma")
            << J("{'access_token':'a,b,c','token_type':'bearer'}") << "a,b,c";
        QTest::newRow("reply written with blanks")
            << J("{\n  'access_token' : 'spaced',\n  'token_type' : 'bearer'\n}") << "spaced";
        // The name wins over the position: token_type comes first here and is passed over.
        QTest::newRow("access_token not first")
            << J("{'token_type':'bearer','access_token':'later'}") << "later";
        // Without an access_token the first member is taken instead, whatever it is called, as
        // long as it holds text.
        QTest::newRow("no access_token: first member")
            << J("{'token':'first-member','token_type':'bearer'}") << "first-member";
        // The reply carries a doubled backslash, a slash, b and a Unicode escape. Decoded as JSON
        // this is a single backslash, a slash, b and é.
        QTest::newRow("escaped characters")
            << J("{'access_token':'a\\\\/b\\u00e9'}") << QStringLiteral("a\\/b\u00e9");
    }
    void tokenIsTheAccessTokenOfTheReplyObject() {
        QFETCH(QByteArray, body);
        QFETCH(QString, token);
        fake.Script("POST", "/token", FakeReply(200, body));
        const InformationModel outcome = Await(StaticViewModel::GetToken());
        QVERIFY(outcome.IsOK);
        QVERIFY(!outcome.ErrorDescription);
        QCOMPARE(q(StaticViewModel::TLToken), token);
    }

    // A token never joins the address of a login that took the context while it was asked for.
    void tokenOfALoginReplacedMeanwhileStaysOutOfTheContext() {
        fake.Script("POST", "/token", FakeReply(200, J("{'access_token':'late'}")).WithDelay(100));
        // The call fixes the address at once: the request still reaches the fake although TLUrl
        // changes on the next line, while the reply is held back for 100 ms.
        auto asked = StaticViewModel::TryGetToken();
        StaticViewModel::TLUrl = std::string("http://127.0.0.1:1");
        const StaticViewModel::TokenAttempt attempt = Await(std::move(asked));
        QVERIFY(attempt.Outcome.IsOK);
        QCOMPARE(attempt.Token, Text("late"));
        // The attempt itself succeeds and returns its token, but TLUrl no longer matches the
        // address that was asked, so the shared token stays untouched.
        QCOMPARE(StaticViewModel::TLToken, previousToken);
    }

    void failureStatusIsDescribedByNameReasonAndBody_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("description");
        // The pattern is "Error( " with the status name and ")", then the reason phrase, " - " and
        // the body. The odd spacing is part of the compared text.
        QTest::newRow("400 with reason and body")
            << 400 << QByteArray("Bad Request") << J("{'error':'invalid_grant'}")
            << QStringLiteral("Error( BadRequest)Bad Request - {\"error\":\"invalid_grant\"}");
        QTest::newRow("401 with empty body") << 401 << QByteArray("Unauthorized") << QByteArray()
                                             << QStringLiteral("Error( Unauthorized)Unauthorized - ");
        // A status without a name of its own appears as its number.
        QTest::newRow("status without a name") << 499 << QByteArray("Client Closed") << QByteArray("x")
                                               << QStringLiteral("Error( 499)Client Closed - x");
        // Just 200 is accepted, so a 201 fails even with a token in its body. As a success status
        // it brings no failure texts, and both the reason and the body part stay blank.
        QTest::newRow("201 with body") << 201 << QByteArray("Created") << J("{'access_token':'t'}")
                                       << QStringLiteral("Error( Created) - ");
        // The status is fine here but there is nothing to read a token from, which gives the same
        // form of description.
        QTest::newRow("200 with empty body")
            << 200 << QByteArray("OK") << QByteArray() << QStringLiteral("Error( Ok) - ");
    }
    void failureStatusIsDescribedByNameReasonAndBody() {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        fake.Script("POST", "/token", FakeReply(status, body).WithReason(reason));
        const InformationModel outcome = Await(StaticViewModel::GetToken());
        QVERIFY(!outcome.IsOK);
        QCOMPARE(q(outcome.ErrorDescription), description);
        QCOMPARE(StaticViewModel::TLToken, previousToken);
    }

    void descriptionQuotesOnlyShortTextBodies_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("description");
        const QByteArray page = "<html><body>" + QByteArray(2000, 'x') + "</body></html>";
        // Markup is left out together with the dash before it, and so is a body whose type is not
        // stated in the next row.
        QTest::newRow("HTML page") << QByteArray("text/html; charset=utf-8") << page
                                   << QStringLiteral("Error( InternalServerError)Internal Server Error");
        QTest::newRow("no content type")
            << QByteArray() << QByteArray("x")
            << QStringLiteral("Error( InternalServerError)Internal Server Error");
        // 400 characters make 800 bytes in UTF-8. Keeping 300 characters means 600 bytes, so a
        // limit counted in bytes would fail this row.
        QByteArray accented;
        for (int i = 0; i < 400; ++i)
            accented += "\xC3\xA9";
        QTest::newRow("long plain text is cut at 300 characters")
            << QByteArray("text/plain") << accented
            << QStringLiteral("Error( InternalServerError)Internal Server Error - ") +
                   QString(300, QChar(0xE9));
        // A +json type counts as text worth quoting, just like plain text.
        QTest::newRow("problem JSON")
            << QByteArray("application/problem+json") << J("{'title':'down'}")
            << QStringLiteral("Error( InternalServerError)Internal Server Error - {\"title\":\"down\"}");
    }
    void descriptionQuotesOnlyShortTextBodies() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        fake.Script("POST", "/token", FakeReply(500, body).WithContentType(contentType));
        const InformationModel outcome = Await(StaticViewModel::GetToken());
        QVERIFY(!outcome.IsOK);
        QCOMPARE(q(outcome.ErrorDescription), description);
    }

    void replyWithoutUsableTokenGetsAClearDescription_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("description");
        const QString noToken = QStringLiteral("The token reply holds no access token text");
        // For these 200 replies the description is a fixed sentence. Comparing it in full shows
        // that nothing from the body, which might hold a token, is repeated in it.
        QTest::newRow("not JSON") << QByteArray("secret-ish,text")
                                  << QStringLiteral("The token reply is not readable JSON");
        QTest::newRow("cut short") << J("{'access_token':'abc")
                                   << QStringLiteral("The token reply is not readable JSON");
        QTest::newRow("array") << J("['abc','def']")
                               << QStringLiteral("The token reply is not a JSON object with members");
        QTest::newRow("empty object")
            << QByteArray("{}") << QStringLiteral("The token reply is not a JSON object with members");
        QTest::newRow("null token") << J("{'access_token':null,'token_type':'bearer'}") << noToken;
        QTest::newRow("empty token") << J("{'access_token':'','token_type':'bearer'}") << noToken;
        // The fallback to the first member asks for text, so the number 1199 is not turned into a
        // token.
        QTest::newRow("number as first member") << J("{'expires_in':1199,'token_type':'bearer'}") << noToken;
        const QString notJson = QStringLiteral("The token reply is not readable JSON");
        QTest::newRow("stray colon after the token") << J("{'access_token':'abc':]}") << notJson;
        // With two candidates there is no telling which one is meant, so the reply is refused as a
        // whole.
        QTest::newRow("access_token twice") << J("{'access_token':'abc','access_token':'def'}") << notJson;
        // A lone E9 byte is é in Latin-1 but an incomplete sequence in UTF-8.
        QTest::newRow("no UTF-8") << QByteArray("{\"access_token\":\"ab\xE9\"}") << notJson;
        // Four million opening brackets: the parser has to give up at some depth and report the
        // reply as unreadable, since one call level per bracket would exhaust the stack.
        QTest::newRow("nested far too deep") << QByteArray(4 * 1024 * 1024, '[') << notJson;
        // The token itself is readable, but the member next to it takes the reply to 301 levels,
        // and the reply is judged as a whole.
        QTest::newRow("token beside deep nesting")
            << "{\"access_token\":\"abc\",\"x\":" + QByteArray(300, '[') + QByteArray(300, ']') + "}"
            << notJson;
    }
    void replyWithoutUsableTokenGetsAClearDescription() {
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        fake.Script("POST", "/token", FakeReply(200, body));
        const InformationModel outcome = Await(StaticViewModel::GetToken());
        QVERIFY(!outcome.IsOK);
        QCOMPARE(q(outcome.ErrorDescription), description);
        QCOMPARE(StaticViewModel::TLToken, previousToken);
    }

    void errorOfTheExchangeBecomesTheDescription_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("description");
        // The path is appended before the address is checked, which is why /token shows up inside
        // the quoted text.
        QTest::newRow("unset address") << QStringLiteral("Please Specify")
                                       << QStringLiteral("\"Please Specify/token\" is not an absolute URL");
        QTest::newRow("dropped connection") << QString() << QStringLiteral("Connection closed");
    }
    void errorOfTheExchangeBecomesTheDescription() {
        QFETCH(QString, url);
        QFETCH(QString, description);
        fake.Script("POST", "/token", FakeReply::Dropped());
        // An empty url stands for keeping the fake's address, so that the scripted drop is what
        // fails.
        if (!url.isEmpty())
            StaticViewModel::TLUrl = url.toStdString();
        const InformationModel outcome = Await(StaticViewModel::GetToken());
        QVERIFY(!outcome.IsOK);
        QCOMPARE(q(outcome.ErrorDescription), description);
        QCOMPARE(StaticViewModel::TLToken, previousToken);
        // Both sides are true for the unset address, which fails before anything is sent, and
        // false for the dropped connection, which the fake did record.
        QCOMPARE(fake.Requests().empty(), !url.isEmpty());
    }

    void tokenRequestIsAFormPostWithoutAuthorization_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("plain") << "manager"
                               << "1234" << QByteArray("grant_type=password&Username=manager&password=1234");
        // Form encoding writes a blank as + and escapes &, which would otherwise start a new field
        // in the body.
        QTest::newRow("ampersand and blank")
            << "sales & co"
            << "p&ss word" << QByteArray("grant_type=password&Username=sales+%26+co&password=p%26ss+word");
        // A literal + becomes %2B, as a bare one would be read as a blank. The characters *-._
        // stay as they are, while ~ and % are escaped.
        QTest::newRow("form-reserved characters")
            << "a=b+c"
            << "*-._~%" << QByteArray("grant_type=password&Username=a%3Db%2Bc&password=*-._%7E%25");
        QTest::newRow("non-ASCII") << QStringLiteral("J\u00fcrgen") << "x"
                                   << QByteArray("grant_type=password&Username=J%C3%BCrgen&password=x");
        // Both fields are still sent, with empty values.
        QTest::newRow("absent user and password")
            << QString() << QString() << QByteArray("grant_type=password&Username=&password=");
    }
    void tokenRequestIsAFormPostWithoutAuthorization() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QByteArray, body);
        // A null QString stands for an absent text, which isNull() tells from a string that is
        // merely empty.
        StaticViewModel::TLUser = user.isNull() ? Text() : Text(user.toStdString());
        StaticViewModel::TLPass = password.isNull() ? Text() : Text(password.toStdString());
        fake.Script("POST", "/token", FakeReply(200, J("{'access_token':'t'}")));
        (void)Await(StaticViewModel::GetToken());
        QCOMPARE(fake.Requests().size(), 1u);
        const auto& seen = fake.Last();
        QCOMPARE(seen.Method, QByteArray("POST"));
        QCOMPARE(seen.Path, QByteArray("/token"));
        // User and password travel in the body, so the address must carry no query.
        QCOMPARE(seen.Query, QByteArray());
        QCOMPARE(seen.Body, body);
        QCOMPARE(seen.Header("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=UTF-8"));
        // TLToken still holds the previous token from init, so this shows that the token request
        // leaves it out on purpose.
        QVERIFY(!seen.HasHeader("Authorization"));
    }

    void newTokenReachesRequestsBuiltAfterIt() {
        fake.Script("POST", "/token", FakeReply(200, J("{'access_token':'fresh','token_type':'bearer'}")));
        fake.Script("GET", "/SAP/GetBPs", FakeReply(200, "[]"));
        // This request is built before the new token arrives and awaited after it. It must keep
        // the old header, which shows that the token is read when a request is built, not when its
        // reply is awaited.
        auto before = StaticViewModel::GetBPs();
        QVERIFY(Await(StaticViewModel::GetToken()).IsOK);
        (void)Await(std::move(before));
        (void)Await(StaticViewModel::GetBPs());
        // The filter by path leaves out the token request, which the fake records too.
        const auto reads = fake.RequestsTo("/SAP/GetBPs");
        QCOMPARE(reads.size(), 2u);
        QCOMPARE(reads[0].Header("Authorization"), QByteArray("Bearer previous-token"));
        QCOMPARE(reads[1].Header("Authorization"), QByteArray("Bearer fresh"));
    }
};

QTEST_GUILESS_MAIN(ServiceTokenTest)
#include "tst_servicetoken.moc"
