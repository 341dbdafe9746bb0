// The platform's rate-the-app dialog.
#pragma once

#include "engine/Singleton.h"

#include <QString>

#include <functional>

class RateDialog : public Singleton<RateDialog> {
public:
    enum class Result { Rated, NotNow, Never, NativeReviewSucceeded, NativeReviewFailed };
    using ClosedCallback = std::function<void(Result result, const QString& comment)>;

    // Asks for a rating, unless the platform sees fit not to. The callback hears what closed the dialog.
    virtual void Request(ClosedCallback onClosed = {}) = 0;

protected:
    ~RateDialog() = default;
};
