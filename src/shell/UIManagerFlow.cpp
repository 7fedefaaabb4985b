// The screens' side of the level flow: what UIManager opens and closes for each FlowEvents channel.
#include "core/FlowEvents.h"
#include "core/GameManager.h"
#include "core/SmartPool.h"
#include "data/DataRecords.h"
#include "meta/ButtonCoin.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "screens/TextAddReward.h"
#include "screens/TutorialPanel.h"
#include "shell/UIManager.h"

// Called at the end of Awake. The handlers capture this, so each subscription is tied to the
// canvas object through AddTo.
void UIManager::ListenToFlow() {
    FlowEvents& flow = FlowEvents::Get();
    GameObject& owner = gameObject();
    flow.loadingRequested
        .Subscribe([this](const LoadingRequested& e) {
            // Without a loading screen the load is not held back.
            if (loadingPanel)
                ShowLoading(e.load, e.isDone);
            else if (e.load)
                e.load();
        })
        .AddTo(owner);
    // Starting another map before the last block has run out restarts the timer with the new map's
    // seconds.
    flow.mapStarted
        .Subscribe([this](const MapStarted& e) { SetActiveInvisiblePanel(true, e.inputBlockSeconds); })
        .AddTo(owner);
    flow.mapLoadFailed
        .Subscribe([this](const MapLoadFailed&) {
            SetActiveGamePlay(false);
            SetActiveSelectLevel(true);
        })
        .AddTo(owner);
    flow.mapWon
        .Subscribe([this](const MapWon& e) {
            // A practice win goes straight back to the level list. A normal win keeps the HUD open
            // with its buttons hidden: winCounted later opens the win screen and winStored closes
            // the HUD.
            if (!e.practice) {
                HideGamePlayButtons();
                return;
            }
            SetActiveSelectLevel(true);
            SetActiveGamePlay(false);
        })
        .AddTo(owner);
    flow.winCounted.Subscribe([this](const WinCounted& e) { ShowWin(e.stars, e.toLevelList); }).AddTo(owner);
    flow.winStored.Subscribe([this](const WinStored&) { SetActiveGamePlay(false); }).AddTo(owner);
    flow.outOfAnimals
        .Subscribe([this](const OutOfAnimals& e) {
            // Only Lose sends a level log entry, through ShowLose; the other offers let the map go
            // on. There is no default, so a new offer value opens nothing until it gets a case.
            switch (e.offer) {
                case OutOfAnimalsOffer::CoinsAndVideo:
                    ShowContinue(true);
                    break;
                case OutOfAnimalsOffer::VideoOnly:
                    ShowContinue(false);
                    break;
                case OutOfAnimalsOffer::SecondChance:
                    SetActiveContinueVer2(true);
                    break;
                case OutOfAnimalsOffer::Lose:
                    ShowLose();
                    break;
            }
        })
        .AddTo(owner);
    flow.launcherEmptied.Subscribe([this](const LauncherEmptied&) { ShowGamePlayButton(); }).AddTo(owner);
    // Only a canvas with the tutorial panel takes the lessons; without one the flow keeps them for later.
    if (tutorialPanel && tutorialPanel->GetComponent<TutorialPanel>())
        flow.tutorialAnimalsShown
            .Subscribe([this](const TutorialAnimalsShown& e) {
                // Looked up again for each event, since the panel found at subscription may be
                // gone by now.
                if (TutorialPanel* tutorial =
                        tutorialPanel ? tutorialPanel->GetComponent<TutorialPanel>() : nullptr)
                    tutorial->ShowAnimals(e.animals, e.animal);
            })
            .AddTo(owner);
    // There is no action to run, but opening the layer still stops time until the player taps.
    flow.tutorialSkillReady.Subscribe([this](const TutorialSkillReady&) { ShowTapOnScreen(nullptr); })
        .AddTo(owner);
    flow.trainingSkipped
        .Subscribe([this](const TrainingSkipped&) {
            SetActiveGamePlay(false);
            ShowComic();
        })
        .AddTo(owner);
    flow.coinsChanged.Subscribe([this](const CoinsChanged& e) { ShowCoins(e.amount); }).AddTo(owner);
    flow.coinsShort.Subscribe([this](const CoinsShort&) { SetActiveShop(true); }).AddTo(owner);
    flow.rewardTextRequested.Subscribe([this](const RewardTextRequested& e) { ShowRewardText(e); })
        .AddTo(owner);
    // The row is dereferenced at once, so the sender must supply one; the same holds for
    // powerupUnlocked below.
    flow.skinClaimed.Subscribe([this](const SkinClaimed& e) { ShowClaimNewSkin(*e.row); }).AddTo(owner);
    flow.cannonSkinUnlocked
        .Subscribe([this](const CannonSkinUnlocked& e) { ShowClaimNewCannonSkin(e.idSkin); })
        .AddTo(owner);
    flow.powerupUnlocked.Subscribe([this](const PowerupUnlocked& e) { ShowUnlockPowerup(*e.row); })
        .AddTo(owner);
}

// A request goes one of two ways: to a spawned text through Setup, or straight to GrantReward when
// no usable text exists. The early return keeps the two apart, so onDone is handed on only once.
void UIManager::ShowRewardText(const RewardTextRequested& e) {
    GameManager* game = GameManager::Instance();
    if (!game) return;  // quitting
    const std::string& path = game->rewardTextTemplate;
    SmartPool* pool = SmartPool::Instance();
    // A missing pool or an empty path gives null and so joins the fallback below; without a source
    // transform the text spawns at the origin.
    GameObject* copy =
        pool && !path.empty() ? pool->Spawn(path, e.from ? e.from->position() : Vector3{}, 0) : nullptr;
    TextAddReward* text = copy ? copy->GetComponent<TextAddReward>() : nullptr;
    if (!text) {
        // Nothing to show it with: the reward is granted all the same.
        Log::Error("reward text \"" + path + "\" is missing; the reward is granted without it");
        // A copy spawned without a TextAddReward goes back to the pool instead of staying in the
        // scene.
        if (copy) pool->Despawn(*copy);
        game->GrantReward(e.amount, e.type, e.source, e.onDone);
        return;
    }
    // Passing true keeps the world position, so the text stays where it was spawned.
    copy->transform().SetParent(e.parent, true);
    text->Setup(e.amount, e.type, e.source, e.onDone);
}

void UIManager::ShowCoins(int amount) {
    // A copy: a label may remove itself while it is told.
    const std::vector<Ref<ButtonCoin>> displays = coinDisplays;
    // A label gone since the copy was made is skipped; one added meanwhile waits for the next
    // change.
    for (const auto& display : displays)
        if (display) display->SetCoinText(amount);
}

void UIManager::AddCoinDisplay(ButtonCoin& display) {
    // Removing first keeps each label in the list once: adding A to [A, B] gives [B, A].
    RemoveCoinDisplay(display);
    coinDisplays.emplace_back(&display);
}

void UIManager::RemoveCoinDisplay(ButtonCoin& display) {
    const Ref<ButtonCoin> ref(&display);
    // Also sweeps out references whose label no longer exists; a label that is not listed is
    // simply not found.
    std::erase_if(coinDisplays, [&ref](const Ref<ButtonCoin>& d) { return !d || d == ref; });
}
