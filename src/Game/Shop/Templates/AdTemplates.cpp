/*
 * Builds two covers that hide the game: the placeholder that TEMP_AD switches on and off, and the
 * placard for a local advertisement. The placeholder is made once, along with the service, and
 * stays hidden until it is needed. A placard is instantiated for each playback, with a poster
 * drawn from Posters and a countdown that fits the advertisement's type. The builders hand the
 * parts that change to AdPlacard's fields.
 */
#include "Game/Shop/Templates/AdTemplates.h"

#include "Game/Shop/AdPlacard.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Text/Ads.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Kit/Kit.h"
#include "Platform/AdPlayback.h"

namespace fizz {
namespace {

// `headline` and `slogan` are text keys, while `picture` and `goods` name sprites. The views point
// at literals, so a poster owns nothing and can be constexpr.
struct Poster {
    int headline;
    int slogan;
    std::string_view picture;
    std::array<std::string_view, 3> goods;
    Color color;
};

// The draw in BuildPlacard runs over the whole array, so one more entry here is enough for a new
// poster.
constexpr std::array Posters{
    Poster{Text::PosterFishTitle,
           Text::PosterFishSlogan,
           "Staff_Stocker_Super",
           {"Shrimp", "Fish", "Crab"},
           kit::color::Blue},
    Poster{Text::PosterFruitTitle,
           Text::PosterFruitSlogan,
           "Staff_Farmer_Super",
           {"Strawberry", "Orange", "Watermelon"},
           kit::color::Green},
    Poster{Text::PosterKitchenTitle,
           Text::PosterKitchenSlogan,
           "Staff_Chef_Super",
           {"Pancakes", "Pizza", "Donut"},
           kit::color::Violet},
};

// It hides the game, and takes every press.
Node& BuildCover(Node& layer, std::string name, std::string_view sprite, Color tint = {})
{
    Node& cover = kit::Layer(layer, std::move(name));
    kit::Background(cover, sprite, tint);
    cover.Add<Button>();
    return cover;
}

void BuildPoster(AdPlacard& placard, const Poster& poster)
{
    Node& stage = kit::PinCentre(kit::Area(placard, "Picture", {400, 400}), Anchor::Centre, {0, 70});
    // Built from back to front: the rays, the glow over them, then the picture.
    placard.rays = kit::Icon(stage, "Rays", 1100).node();
    // Partly transparent, so that the poster's colour on the cover shows through the rays.
    placard.rays->Get<Image>()->color = Color::Hex(0xffffff, 0.55f);
    kit::Glow(stage, 620);
    placard.picture = kit::Icon(stage, poster.picture, 340).node();

    Node& goods = kit::PinCentre(kit::Row(placard, {.gap = 26}), Anchor::Centre, {0, -210});
    for (const std::string_view product : poster.goods) {
        kit::Medallion(goods, product, 140);
    }

    const kit::LabelOptions headline{.size = {680, 100}, .font = 72, .outlined = true};
    kit::Pin(kit::Label(placard, poster.headline, headline), Anchor::Top, {0, -190});
    const kit::LabelOptions slogan{.size = {680, 60}, .font = kit::font::Title, .outlined = true};
    kit::Pin(kit::Label(placard, poster.slogan, slogan), Anchor::Top, {0, -290});
}

void BuildCountdown(AdPlacard& placard, AdType type)
{
    const kit::GroupOptions look{.name = "Countdown", .size = {680, 150}, .sprite = kit::Surface::Outlined};
    Node& card = kit::Pin(kit::Card(placard, look), Anchor::Bottom, {0, 90});
    Node& disc = kit::Icon(card, "Disc_Outlined", 104).node();
    // Starts empty, as the number of seconds is not known here.
    placard.countdownText = kit::Fill(kit::Label(disc, {}, {.name = "Seconds", .font = kit::font::Huge}));

    Node& details = kit::Details(card);
    // The text and the icon at the end of the card go by the same type and must agree. A type
    // other than Rewarded promises a gem, which is what OnInterstitialWatchSuccess opens the
    // reward popup for.
    kit::Label(details, type == AdType::Rewarded ? Text::WatchForReward : Text::WatchForGem);
    placard.progress = kit::Gauge(details, {.fill = "Gauge_Gold"}).fill;
    kit::Icon(card, type == AdType::Rewarded ? "Hud_Package" : "UI_Icon_Dia", 84);
}

Node& BuildPlacard(Node& parent, AdPlayback& playback)
{
    const Poster& poster = Engine::Get().cosmeticRandom().Pick(Posters);
    // The poster's colour tints the whole cover, so the poster has to be picked before the cover
    // is built.
    auto& placard = BuildCover(parent, "Advertisement", "White_Square", poster.color).Add<AdPlacard>();
    placard.playback = playback;
    BuildPoster(placard, poster);
    BuildCountdown(placard, playback.type);
    kit::Pin(kit::Badge(placard, Text::AdvertisementBadge, kit::color::Orange), Anchor::TopLeft, {28, -46});
    placard.closeButton = kit::Pin(kit::IconButton(placard, "Button_Close", "Close", 76), Anchor::TopRight, {-28, -28});
    return placard.node();
}

} // namespace

Node& BuildAdService(Node& parent, Node& adLayer)
{
    Node& node = parent.AddChild("TEMP_AD");
    // A child of `adLayer`, not of the service's node, so hiding it leaves the service alone. It
    // has to start hidden: tempInterstitialAD turns it off only after having shown it.
    Node& placeholder = kit::Hidden(BuildCover(adLayer, "FakeInterstitialAD", "Title_Background"));
    kit::Picture(placeholder, "Logo");
    node.Add<TEMP_AD>().fakeInterstitialAD = placeholder;
    return node;
}

void ShowAdPlacard(AdPlayback& playback)
{
    // The lambda fits the two-argument builder to Instantiate, which passes just the parent.
    Instantiate([&](Node& parent) -> Node& { return BuildPlacard(parent, playback); },
                *UIManager::Instance()->adTransform);
}

} // namespace fizz
