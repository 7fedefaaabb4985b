#pragma once
#include <string>

#include "animals/TypeBird.h"
#include "data/DataEnums.h"
#include "powerups/TypeOfPowerup.h"

// One row of each data table (the quest record is in DataQuest.h). Fields missing from a row keep these
// defaults.

// A prize segment of the lucky wheel.
struct DataSpin {
    TypeOfGiftSpin typeOfGift = TypeOfGiftSpin::Coin;
    int numberGift = 0;
};

// A possible daily gift: an amount drawn from minValue..maxValue in jumpValue steps.
struct DataGiftDaily {
    TypeOfRewardBase typeOfGift = TypeOfRewardBase::Coin;
    int maxValue = 0;
    int minValue = 0;
    int jumpValue = 0;
    int rate = 0;
};

// The map from which a powerup is unlocked, and the practice map that teaches it.
struct DataUnlockPowerup {
    TypeOfPowerup typeOfPowerup = TypeOfPowerup::StrengthPotion;
    int levelUnlock = 0;
    int practiceMapId = 0;  // not a column: -(row index + 1)
};

// An animal skin; also an animal's skin in use.
struct DataSkin {
    int id = 0;  // equals the row index
    TypeBird typeOfCharacter = TypeBird::Monkey;
    TypeOfSkin typeOfSkin = TypeOfSkin::Normal;
    TypeUnlock typeUnlock = TypeUnlock::Coin;
    std::string nameSkin;
    int coinToUnlock = 0;
    int levelUnlock = 0;
};

// A launcher skin; row idSkin - 1 describes skin idSkin.
struct DataSkinCannon {
    int idSkin = 0;
    std::string nameSkin;
    TypeOfUnlockCannonSkin typeOfUnlock = TypeOfUnlockCannonSkin::Default;
    int valueToUnlock = 0;
};
