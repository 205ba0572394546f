// The platform's process-wide state, put back after every test (see support/TestReset.h).
#include "platform/ads/AdNetworkSimulation.h"
#include "platform/ads/FakeAdColony.h"
#include "platform/ads/FakeFlurryAds.h"
#include "platform/ads/FakeMixpanel.h"
#include "platform/ads/FakeVungle.h"
#include "platform/invites/AddressBook.h"
#include "platform/invites/SocialSession.h"
#include "platform/media/TextRenderer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/net/Services.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/AudioSession.h"
#include "platform/standins/ControlChannel.h"
#include "platform/standins/Journal.h"
#include "platform/system/Device.h"
#include "platform/system/IconBadge.h"
#include "platform/system/MainQueue.h"
#include "platform/system/RemoteNotifications.h"
#include "platform/system/UIAccelerometer.h"
#include "platform/system/URLOpener.h"
#include "platform/views/ModalButtonsView.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIViewAnimation.h"
#include "platform/views/UIWebView.h"
#include "platform/views/UIWindow.h"
#include "support/TestReset.h"

namespace {
// The simulated ad networks and the analytics sink, with their delegates.
const TestReset adNetworks(TestResetLayer::Platform, "AdNetworkSimulation", [] {
    AdNetworkSimulation::resetForTesting();
    FakeFlurryAds::resetForTesting();
    FakeAdColony::resetForTesting();
    FakeVungle::resetForTesting();
    FakeMixpanel::resetForTesting();
});
// The default tablet, whatever device a test chose.
const TestReset device(TestResetLayer::Platform, "Device",
                       [] { Device::setCurrent(Device::defaultProfile()); });
// The session's category, route and delegate; the device's loopback and simulated absence.
const TestReset audioSession(TestResetLayer::Platform, "AudioSession", [] {
    AudioSession* session = AudioSession::sharedInstance();
    session->setDelegate(nullptr);
    session->resetForTesting();
});
const TestReset audioDevice(TestResetLayer::Platform, "AudioDevice", [] {
    AudioDevice::useLoopbackForTesting(0);
    AudioDevice::simulateNoDeviceForTesting(false);
    AudioDevice::resetNoDeviceReportForTesting();
    AudioDevice::setMixerOutputRate(0);
});
const TestReset accelerometer(TestResetLayer::Platform, "UIAccelerometer",
                              [] { UIAccelerometer::sharedAccelerometer()->resetForTesting(); });
const TestReset remoteNotifications(TestResetLayer::Platform, "RemoteNotifications",
                                    [] { RemoteNotifications::reset(); });
// Fonts and font folders a test registered (the game's bundle fonts among them).
const TestReset fonts(TestResetLayer::Platform, "TextRenderer", [] { TextRenderer::clearRegistrations(); });
// Addresses open with the system's launcher again, never with a test's recorder, and leave nothing.
const TestReset urlOpener(TestResetLayer::Platform, "URLOpener",
                          [] { URLOpener::shared()->resetForTesting(); });
// Answers a test posted and never pumped do not reach the next test.
const TestReset mainQueue(TestResetLayer::Platform, "MainQueue", [] { MainQueue::resetForTesting(); });
// Journaling stays off unless a test turns it on for itself.
const TestReset journal(TestResetLayer::Platform, "Journal", [] { Journal::setFolder(""); });
// Transfers a test left running are cancelled, and the CA file it trusted is forgotten.
const TestReset httpClient(TestResetLayer::Platform, "HttpClient",
                           [] { HttpClient::shared()->resetForTesting(); });
// The services file, the link and the badge as a new process has them; no control pipe open.
const TestReset services(TestResetLayer::Platform, "Services", [] {
    Services::resetForTesting();
    Reachability::resetForTesting();
    IconBadge::resetForTesting();
    ControlChannel::shared()->resetForTesting();
});
// The stand-ins' shown alerts and sheets, the key window with its presented controllers and
// orientation, the store list and the web pages' loader.
const TestReset standIns(TestResetLayer::Platform, "StandIns", [] {
    ModalButtonsView::resetForTesting();
    UIWindow::resetForTesting();
    SKStoreProductViewController::resetForTesting();
    UIViewAnimation::resetForTesting();
    UIWebView::setPageLoader(nullptr);
});
// The address book's file, status and answer (its answering threads joined); no login waiting.
const TestReset invites(TestResetLayer::Platform, "Invites", [] {
    AddressBook::shared()->resetForTesting();
    SocialSession::resetForTesting();
});
} // namespace
