/*
 * Composes the feedback e-mail from a fixed template and the device's details, then passes it to
 * FeedbackMail, which encodes it into a link.
 */
#include "services/engagement/feedback/FeedbackButton.h"

#include "engine/Format.h"
#include "engine/device/Device.h"
#include "foundation/settings/ToolsManager.h"
#include "services/engagement/feedback/FeedbackMail.h"

void FeedbackButton::EmailUs()
{
    // Model replaces {0} and OperatingSystem {1}, so the arguments must keep this order. The line
    // breaks survive the link because Open percent-encodes the body.
    const QString body = Format("Please Enter your message here\n\n\n\n"
                                "________\n\n"
                                "Please Do Not Modify This\n\n"
                                "Model: {0}\n\n"
                                "OS: {1}\n\n"
                                "________",
                                Device::Instance()->Model(), Device::Instance()->OperatingSystem());
    FeedbackMail::Open(ToolsManager::Settings()->SupportEmail, "FEEDBACK/SUGGESTION", body);
}
