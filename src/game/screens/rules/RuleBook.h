// The pages of the rules: pictures to swipe through, with the texts of the current one.
#pragma once

#include "engine/nodes/ScrollSnapView.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"
#include "game/content/GameData.h"

class RuleBook : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollSnapView* scroll MEMBER scroll REQUIRED)
    Q_PROPERTY(TextNode* titleLabel MEMBER titleLabel REQUIRED)
    Q_PROPERTY(TextNode* subtitleLabel MEMBER subtitleLabel REQUIRED)

public:
    void UpdateTexts();
    // Follows the pages as they turn, or stops doing so. Twice is the same as once.
    void Listen(bool listening);
    // False on the last page.
    bool TurnPage();
    void Rewind();

private:
    static constexpr int maxPageIndex = GameData::RulesPageCount - 1;

    void OnPanelChange();

    ScrollSnapView* scroll = nullptr;
    TextNode* titleLabel = nullptr;
    TextNode* subtitleLabel = nullptr;
    int curIndex = 0;
};
