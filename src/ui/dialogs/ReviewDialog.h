// The rate-the-app dialog of a platform that has none of its own. It asks at most once a run, and never again once
// the player has rated or said no.
#pragma once

#include "engine/device/RateDialog.h"
#include "ui/framework/ViewController.h"

class ReviewDialog : public ViewController, public RateDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    void Request(ClosedCallback onClosed) override;
    // Each request goes to `askElsewhere` first, and ends there when that answers true.
    void GiveWayTo(std::function<bool()> askElsewhere) { _askElsewhere = std::move(askElsewhere); }

    Q_INVOKABLE void OnRate();
    Q_INVOKABLE void OnNotNow() { Close(Result::NotNow); }
    Q_INVOKABLE void OnNever() { Close(Result::Never); }

private:
    void Close(Result result);

    std::function<bool()> _askElsewhere = [] { return false; };
    ClosedCallback _onClosed;
    bool _asked = false;
};
