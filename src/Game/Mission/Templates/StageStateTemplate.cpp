/*
 * Builds the popup with the stage's stars and missions, and the row for a single mission. Each
 * function lays out its nodes and stores the parts that change in a component, PopupStageState or
 * MissionElement, then returns the node that carries it. No rows or reward points are made here;
 * the lists get only a key and a parent node.
 */
#include "Game/Mission/Templates/StageStateTemplate.h"

#include "Game/Mission/Older/PopupStageState.h"
#include "Game/Text/Menu.h"
#include "Game/Text/Missions.h"
#include "Game/Text/OlderUpgrades.h"
#include "Game/UI/Progress/StageProgressUI.h"
#include "Game/UI/Templates/HudTemplates.h"

namespace fizz {

Node& BuildStageStatePopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupStageState>(parent, "StageState", Text::SituationOverall, {.gap = 14});
    popup.progeress = BuildStarRating(kit::Panel(body, {.name = "Stars", .padding = 22, .sprite = kit::Surface::Warm}));
    // The key names the element and the list's content node is where the elements go, so the popup
    // can fill the list without knowing its layout.
    popup.missionElementList = {KEY_UI_Element_Mission, kit::List(body).content};

    Node& buttons = kit::Row(body, {.name = "Buttons"});
    popup.allRewardButton = kit::Button(buttons, Text::MailClaimAll, {.name = "ClaimAll"});
    popup.nextStageButton =
        kit::Button(buttons, Text::SituationMoveOn, {.name = "MoveOn", .scheme = kit::Scheme::YELLOW});
    return popup.node();
}

Node& BuildStageStateRow(Node& parent)
{
    Node& card = kit::Card(parent, {.name = "Mission", .gap = 16, .padding = Padding{20, 12}});
    auto& row = card.Add<MissionElement>();
    Node& details = kit::Column(card, {.name = "Details", .flex = 1, .gap = 4, .align = Anchor::Left});
    // The title stays empty until the row is given its mission, as does the gauge's text.
    row.titleText = kit::Label(details, {}, {.font = 26});

    // With room for a reward point on either end.
    const auto gauge = kit::Gauge(kit::Row(details, {.name = "Way", .size = {0, 68}, .padding = Padding{32, 0}}));
    row.sliderFill = gauge.fill;
    row.sliderText = gauge.text;
    // Reward points hang from the gauge's own node, so their places can be measured along the bar.
    row.rewardButtonList = {KEY_UI_BTN_Mission_Reward, gauge.node()};
    row.rewardButton = kit::Button(card, Text::MissionClaim, {.name = "Claim", .size = Vec2{160, 80}});
    return card;
}

} // namespace fizz
