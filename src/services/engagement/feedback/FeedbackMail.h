// A ready-made e-mail, handed to the device's mail app as a link.
#pragma once

#include "engine/device/UrlOpener.h"

namespace FeedbackMail {

// A space becomes "%20", since mail apps take a "+" literally.
inline QString MyEscapeURL(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

inline void Open(const QString& address, const QString& subject, const QString& body)
{
    UrlOpener::Instance()->Open("mailto:" + address + "?subject=" + MyEscapeURL(subject)
                                + "&body=" + MyEscapeURL(body));
}

} // namespace FeedbackMail
