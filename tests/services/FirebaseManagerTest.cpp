/*
 * Drives FirebaseManager through AnalyticsManager and its own calls, against a desktop SDK that
 * can be told to fail at a chosen step. Launch builds a new SDK, lets the test spoil it, and only
 * then loads the two managers. The tests then advance time until the pending steps have settled,
 * and read the event and crash report files that the desktop SDK writes as JSON lines. Warnings
 * and log lines come from the recorder of the scene.
 */
#include "services/firebase/FirebaseManager.h"

#include "engine/desktop/DesktopFirebase.h"
#include "engine/desktop/NoAndroid.h"
#include "engine/device/Application.h"
#include "engine/storage/Files.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/SceneTest.h"

#include <QFileInfo>

namespace {

using namespace RemoteConfigKeys;
using Outcome = Firebase::Outcome;

// The desktop's Firebase, with the failures and the messages that a desktop never sees.
struct TroubledFirebase : DesktopFirebase {
    // Gives a Pending that has its result before the caller sees it, so an overridden step needs
    // no waiting for the network or a file.
    template <class T>
    static Pending<T> Settled(T result)
    {
        const Pending<T> pending;
        pending.Resolve(result);
        return pending;
    }

    // Each override calls this before it hands over to the desktop's version, so a step that
    // raises leaves no trace in the files.
    void RaiseAt(const QString& step) const
    {
        if (step == failingStep)
            throw std::runtime_error("boom");
    }

    Pending<QString> CheckAndFixDependencies() override
    {
        RaiseAt("check");
        // An unset optional means that the desktop answers as usual. FetchConfig and
        // ActivateConfig follow the same pattern.
        return status ? Settled(*status) : DesktopFirebase::CheckAndFixDependencies();
    }
    void EnableAnalyticsCollection() override
    {
        RaiseAt("collection");
        DesktopFirebase::EnableAnalyticsCollection();
    }
    void LogEvent(const QString& name, const std::vector<Parameter>& parameters) override
    {
        RaiseAt(name);
        DesktopFirebase::LogEvent(name, parameters);
    }
    void SubscribeToMessaging(MessagingHandlers handlers) override
    {
        RaiseAt("messaging");
        // Kept instead of passed on, so that a test can deliver tokens and messages by calling the
        // handlers itself.
        messaging = handlers;
    }
    Pending<Outcome> FetchConfig(double age) override
    {
        return fetch ? Settled(*fetch) : DesktopFirebase::FetchConfig(age);
    }
    Pending<Outcome> ActivateConfig() override
    {
        return activation ? Settled(*activation) : DesktopFirebase::ActivateConfig();
    }

    // Either "check", "collection" or "messaging", or the name of an event, as LogEvent passes
    // that name to RaiseAt.
    QString failingStep;
    std::optional<QString> status;
    std::optional<Outcome> fetch;
    std::optional<Outcome> activation;
    MessagingHandlers messaging;
};

struct AndroidPhone : NoAndroid {
    bool IsAndroid() const override { return true; }
    // With an empty optional, value() throws, which stands for a system whose version can't be
    // read.
    int SdkVersion() const override { return sdkVersion.value(); }
    bool HasPermission(const QString&) const override { return granted; }
    void RequestPermission(const QString&, const PermissionCallbacks& callbacks) override { asked = callbacks; }
    bool LaunchIntentExtra(const QString& name) const override { return name == extra; }

    // 33 without a grant is the one combination in these tests that makes the manager ask for the
    // permission.
    std::optional<int> sdkVersion = 33;
    bool granted = false;
    QString extra;
    // Stays empty until a request is made, so it tells whether there was one as well as how to
    // answer it.
    std::optional<PermissionCallbacks> asked;
};

class FirebaseManagerTest : public SceneTest {
protected:
    // The engine belongs to the base class and would outlive `sdk`, a member of this one. Ending
    // it here lets the managers go while their SDK still exists.
    ~FirebaseManagerTest() override { engine.reset(); }

    // A launch with no events or reports on file. `trouble` sets up the SDK.
    void Launch(const std::function<void(TroubledFirebase&)>& trouble = [](auto&) {})
    {
        // The order matters: the old engine ends before its files are removed and before emplace
        // destroys the SDK it was using. `trouble` runs ahead of Load, so the managers meet the
        // SDK already set up.
        engine.reset();
        QFile::remove(data.filePath(DesktopFirebase::EventsFile));
        QFile::remove(data.filePath(DesktopFirebase::CrashReportsFile));
        trouble(sdk.emplace());
        Load("AnalyticsManager {} FirebaseManager {}");
    }

    void Serve(const QByteArray& remoteConfig) const
    {
        Files::Write(data.filePath(DesktopFirebase::RemoteConfigFile), remoteConfig);
    }

    std::vector<Json> Lines(const QString& fileName) const
    {
        std::vector<Json> lines;
        // The file is opened at the first check and stays open for the later ones. A file that
        // can't be opened, such as one that was not written yet, gives no lines.
        for (QFile file(data.filePath(fileName)); (file.isOpen() || file.open(QIODevice::ReadOnly)) && !file.atEnd();)
            lines.push_back(ParseJson(file.readLine()));
        return lines;
    }

    std::vector<Json> Events() const { return Lines(DesktopFirebase::EventsFile); }

    // The values of one parameter, from the events that have it.
    QStringList Logged(const char* parameter) const
    {
        // Keeps the order of the file and any repeats, so a test can check the sequence of
        // statuses and not just their presence.
        QStringList values;
        for (const Json& event : Events()) {
            if (event["parameters"].contains(parameter))
                values.append(event["parameters"][parameter].get<QString>());
        }
        return values;
    }

    static AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }
    static FirebaseManager& Adapter() { return *FirebaseManager::Instance(); }

    std::optional<TroubledFirebase> sdk;
};

TEST_F(FirebaseManagerTest, TheLast32EventsWaitForTheSdkAndFollowThePermissionStatus)
{
    Launch();
    // Logged before the SDK is ready. Of the 40 events the first 8 are dropped, which leaves
    // event_9 to event_40.
    for (int i = 1; i <= 40; ++i)
        Analytics().LogEvent("event_" + QString::number(i));
    Step();
    EXPECT_THAT(Events(), IsEmpty());

    Advance(1);
    const std::vector<Json> events = Events();
    // One permission status, 32 waiting events and the fetch of the remote configuration make 34.
    ASSERT_THAT(events, SizeIs(34));
    EXPECT_EQ(events[0]["parameters"]["permission_status"], "unsupported");
    // Index 0 is the permission status, so i = 1 is event_9 and i = 32 is event_40.
    for (int i = 1; i <= 32; ++i)
        EXPECT_EQ(events[i]["name"], "event_" + std::to_string(i + 8));
    EXPECT_EQ(events[33]["name"], "remote_config_fetch");
}

TEST_F(FirebaseManagerTest, ValuesArriveAsTextsIntegersAndDoubles)
{
    Launch();
    Advance(1);
    Adapter().LogEvent("kinds",
                       {{"none", {}}, {"flag", true}, {"big", qint64{1} << 40}, {"half", 0.5F}, {"text", "é"}});
    // A value that is not set arrives as the text "null" and a flag as 1. 2^40 needs more than 32
    // bits, so it shows that integers are not cut. 0.5 has an exact binary form, so the step from
    // float to double adds no digits.
    EXPECT_EQ(ToText(Events().back()["parameters"]),
              R"({"none":"null","flag":1,"big":1099511627776,"half":0.5,"text":"é"})");
}

TEST_F(FirebaseManagerTest, AnUnusableSdkDropsEverythingWithOneWarning)
{
    // Two ways to be unusable: a step that throws, and a check that ends with a status naming the
    // problem.
    const std::pair<std::function<void(TroubledFirebase&)>, QString> cases[]{
        {[](auto& sdk) { sdk.failingStep = "check"; }, "boom"},
        {[](auto& sdk) { sdk.failingStep = "collection"; }, "Failed to initialize Firebase: boom"},
        {[](auto& sdk) { sdk.status = "Outdated"; },
         "Could not resolve all Firebase dependencies: Outdated. Firebase disabled."},
    };
    for (const auto& [trouble, warning] : cases) {
        Launch(trouble);
        Advance(1);
        // Called on the base class, past RaiseAt, to turn collection on without the manager. The
        // empty file then shows that the manager held the events back, not that the SDK had
        // collection switched off.
        sdk->DesktopFirebase::EnableAnalyticsCollection();
        Analytics().LogEvent("late");
        EXPECT_THAT(Events(), IsEmpty());
        EXPECT_THAT(recorded->warnings, ElementsAre("FirebaseManager: " + warning));
        EXPECT_FALSE(Adapter().IsPushAvailable());
        // The built-in default, which must be readable without an SDK.
        EXPECT_EQ(Adapter().GetRemoteConfigValue<int>(RatePopupCatAttempts), 3);
    }
}

TEST_F(FirebaseManagerTest, OneFailingCallLeavesTheRestWorking)
{
    Launch([](auto& sdk) { sdk.failingStep = "app_start"; });
    Analytics().LogEvent("next");
    Advance(1);
    EXPECT_THAT(recorded->warnings, ElementsAre("FirebaseManager: Error logging event app_start: boom"));
    // Index 0 is the permission status. The event after the failed one still gets through.
    EXPECT_EQ(Events().at(1)["name"], "next");

    Launch([](auto& sdk) { sdk.failingStep = "messaging"; });
    Advance(1);
    // Without messaging there is no status at launch, so app_start comes first in the file, and
    // the request itself logs the only status, "unavailable".
    Adapter().RequestPushPermission();
    EXPECT_EQ(Events().at(0)["name"], "app_start");
    EXPECT_THAT(Logged("permission_status"), ElementsAre("unavailable"));
}

TEST_F(FirebaseManagerTest, OnlyAReadySdkGetsItsOwnCampaignEvent)
{
    Launch();
    emit Application::Instance()->deepLinkActivated("https://example.org/?utm_source=early");
    Advance(1);
    emit Application::Instance()->deepLinkActivated("https://example.org/?utm_source=late");
    emit Application::Instance()->deepLinkActivated("https://example.org/");
    // The early link gives one event and a warning in place of the campaign event. The late one
    // gives two, the app's own and the SDK's. The link without a source gives one, with "null".
    EXPECT_THAT(Logged("source"), ElementsAre("early", "late", "late", "null"));
    EXPECT_THAT(recorded->warnings, ElementsAre(HasText("campaign details not logged")));
}

TEST_F(FirebaseManagerTest, CrashReportsCarryTheCustomKeys)
{
    Launch();
    // Set before the SDK is ready, and still on the first report below. The key is written as
    // last_screen.
    Analytics().SetCrashKey("Last Screen", "home");
    Analytics().RecordNonFatal(std::runtime_error("too early"), "start");
    Advance(1);
    // An empty context adds no nonfatal_context key, which the exact comparison of the first
    // report's keys confirms.
    Analytics().RecordNonFatal(std::runtime_error("plain"), "");
    Analytics().RecordNonFatal(std::runtime_error("placed"), "lobby");
    Guarded([] { throw std::logic_error("escaped"); });

    const std::vector<Json> reports = Lines(DesktopFirebase::CrashReportsFile);
    // The report from before the SDK was ready is not among them: the three are "plain", "placed"
    // and "escaped".
    ASSERT_THAT(reports, SizeIs(3));
    EXPECT_EQ(reports[0]["keys"],
              Json({{"last_screen", "home"}, {"app_version", Application::Version()}, {"platform", "Desktop"}}));
    EXPECT_EQ(reports[1]["keys"]["nonfatal_context"], "lobby");
    EXPECT_EQ(reports[1]["fatal"], false);
    EXPECT_EQ(reports[2]["fatal"], true);
    EXPECT_EQ(reports[2]["message"], "escaped");
}

TEST_F(FirebaseManagerTest, TheSmokeTestNeedsADevelopmentBuildAndTheIntentExtra)
{
    AndroidPhone phone;
    // Both conditions together give one report; with either of them missing there is none.
    for (const auto& [development, extra] : {std::pair(true, true), {true, false}, {false, true}}) {
        options.isDevelopmentBuild = development;
        phone.extra = extra ? "tavik_firebase_crashlytics_smoke" : "other";
        Launch();
        Advance(1);
        EXPECT_THAT(Lines(DesktopFirebase::CrashReportsFile), SizeIs(development && extra ? 1 : 0));
    }
}

TEST_F(FirebaseManagerTest, PermissionIsRequestedOnlyWhereItIsNeededAndMissing)
{
    AndroidPhone phone;
    Launch();
    Advance(1);
    EXPECT_FALSE(Adapter().IsPushPermissionGranted());

    // Version and grant: 32 needs no permission, an unreadable version is treated the same way,
    // and 33 already has the grant.
    const std::pair<std::optional<int>, bool> needNoRequest[]{{32, false}, {std::nullopt, false}, {33, true}};
    for (const auto& system : needNoRequest) {
        std::tie(phone.sdkVersion, phone.granted) = system;
        Adapter().RequestPushPermission();
        EXPECT_TRUE(Adapter().IsPushPermissionGranted());
    }
    // None of the three systems led to a request.
    EXPECT_FALSE(phone.asked);

    // The version is still 33 from the last round of the loop, so taking the grant away is enough
    // to make a request necessary.
    phone.granted = false;
    Adapter().RequestPushPermission();
    // An answer about another permission must not be logged; the expected statuses have nothing
    // for it between "requested" and "denied".
    phone.asked.value().granted("android.permission.CAMERA");
    for (const auto& answer : {phone.asked->denied, phone.asked->deniedAndDontAskAgain, phone.asked->granted})
        answer("android.permission.POST_NOTIFICATIONS");
    // The first "denied" is from the launch, the next three are from the loop, then come the
    // request and its three answers.
    EXPECT_THAT(Logged("permission_status"),
                ElementsAre("denied", "not_required", "not_required", "granted", "requested", "denied",
                            "denied_permanently", "granted"));
}

TEST_F(FirebaseManagerTest, TokensAndMessagesAreCountedButNeverWrittenDown)
{
    options.isDevelopmentBuild = true;
    Launch();
    Advance(1);
    sdk->messaging.tokenReceived("");
    sdk->messaging.tokenReceived("secret");
    // A message without a notification part counts as "data".
    sdk->messaging.messageReceived({});
    sdk->messaging.messageReceived({Firebase::Notification{"secret", ""}});

    EXPECT_THAT(Logged("token_status"), ElementsAre("empty", "available"));
    EXPECT_THAT(Logged("notification_state"), ElementsAre("data", "notification"));
    // The log tells only whether there is a title and a body, so the text "secret" must not turn
    // up in it.
    EXPECT_THAT(recorded->log, Contains(HasText("HasTitle: True, HasBody: False")));
    EXPECT_THAT(recorded->log, Not(Contains(HasText("secret"))));
}

TEST_F(FirebaseManagerTest, RemoteValuesReplaceTheDefaultsOnceActivated)
{
    // Each value tries one rule of conversion: blanks and case around a flag, a text where a
    // number is due, a number read as text, a "1" that is not a flag, and a key without a default.
    Serve(R"({"rate_popup_cat_enabled": " TRUE ", "rate_popup_cat_attempts": "three", "experiment_id": 7,
              "rate_popup_cat_enable_annoying_cat": "1", "unknown": 5})");
    Launch();
    // The file is already there, but until the activation the defaults hold.
    EXPECT_FALSE(Adapter().GetRemoteConfigValue<bool>(RatePopupCatEnabled));
    EXPECT_EQ(Adapter().GetRemoteConfigValue<int>(RatePopupCatAttempts), 3);

    Advance(1);
    EXPECT_TRUE(Adapter().GetRemoteConfigValue<bool>(RatePopupCatEnabled));
    // Text that is no number gives 0 and does not bring back the default of 3.
    EXPECT_EQ(Adapter().GetRemoteConfigValue<int>(RatePopupCatAttempts), 0);
    EXPECT_FALSE(Adapter().GetRemoteConfigValue<bool>(RatePopupCatEnableAnnoyingCat));
    // Not in the served file, so the default stays.
    EXPECT_EQ(Adapter().GetRemoteConfigValue<QString>(RatePopupCatTitleLocalizationKey), "popup.rate.title");
    // The served 5 is ignored, because the key is not a known one.
    EXPECT_EQ(Adapter().GetRemoteConfigValue<int>("unknown"), 0);
    EXPECT_THAT(Logged("config_status"), ElementsAre("activated"));
    EXPECT_THAT(Logged("experiment_id"), ElementsAre("7"));
    // The variant was not served, so it is left out and not logged as empty.
    EXPECT_THAT(Logged("experiment_variant"), IsEmpty());
}

TEST_F(FirebaseManagerTest, AFailedFetchOrActivationKeepsTheDefaults)
{
    Serve(R"({"rate_popup_cat_attempts": 9})");
    // The served 9 must not show in any case. An unfinished fetch logs no status. The last case
    // swaps the file for an array, which is valid JSON but no set of values; it overwrites the 9,
    // so it has to stay last.
    const std::pair<std::function<void(TroubledFirebase&)>, QStringList> cases[]{
        {[](auto& sdk) { sdk.fetch = Outcome::Cancelled; }, {"cancelled"}},
        {[](auto& sdk) { sdk.fetch = Outcome::Unfinished; }, {}},
        {[](auto& sdk) { sdk.activation = Outcome::Faulted; }, {"activate_failed"}},
        {[this](auto&) { Serve("[9]"); }, {"failed"}},
    };
    for (const auto& [trouble, statuses] : cases) {
        Launch(trouble);
        Advance(1);
        EXPECT_EQ(Logged("config_status"), statuses);
        EXPECT_EQ(Adapter().GetRemoteConfigValue<int>(RatePopupCatAttempts), 3);
    }
}

TEST_F(FirebaseManagerTest, TheEventFileStaysBoundedAndKeepsTheNewestEvents)
{
    Launch();
    Advance(1);
    // A quarter of the limit, so with the other fields no more than three events fit into one
    // file, and 12 events force it to be replaced several times.
    const QString padding(DesktopFirebase::MaxFileSize / 4, 'x');
    for (int i = 0; i < 12; ++i)
        Analytics().LogEvent("bulky", {{"number", i}, {"padding", padding}});

    const QString path = data.filePath(DesktopFirebase::EventsFile);
    // The limit holds for the current file and for the one set aside as ".old". A missing file
    // would count as size 0.
    EXPECT_LE(std::max(QFileInfo(path).size(), QFileInfo(path + ".old").size()), DesktopFirebase::MaxFileSize);
    EXPECT_EQ(Events().back()["parameters"]["number"], 11);
}

} // namespace
