#pragma once

#include <cstdint>

#include "engine/Core/Enum.h"

namespace Client::Runtime::Haptic {

// The clips of the default haptic library, by the names the haptics configuration uses.
HEX_ENUM(DefaultHapticClip, std::int32_t,
        (None, 0), (Alert1, 1), (Award1, 2), (Beep1, 3),
        (Beep2, 4), (Beep3, 5), (Body1, 6), (Body2, 7),
        (Body3, 8), (Book1, 9), (Book2, 10), (Book3, 11),
        (Boost1, 12), (BowRelease1, 13), (BulletCrack1, 14), (BulletCrack2, 15),
        (BulletCrack3, 16), (BulletMetal1, 17), (Button1, 18), (Button2, 19),
        (Button3, 20), (Button4, 21), (CameraShutter1, 22), (CarCrash1, 23),
        (CarEngine1, 24), (CarEngine2, 25), (CarScreech1, 26), (CarScreech2, 27),
        (Cash1, 28), (Cash2, 29), (CashRegister1, 30), (CatPurr1, 31),
        (Coin1, 32), (Coin2, 33), (Coin3, 34), (Coin4, 35),
        (Coin5, 36), (Coin6, 37), (CombatPunch1, 38), (CombatPunch2, 39),
        (Concrete1, 40), (Concrete2, 41), (Concrete3, 42), (CreatureRoar1, 43),
        (Crumbling1, 44), (Cymbal1, 45), (Cymbal2, 46), (Cymbal3, 47),
        (DistanceGunShot1, 48), (DistanceGunShot2, 49), (DistanceGunShot3, 50), (DoorKnob1, 51),
        (Drums1, 52), (Drums2, 53), (Fan1, 54), (Fan2, 55),
        (Fireplace1, 56), (Fireplace2, 57), (Flashlight1, 58), (Flashlight2, 59),
        (FootstepGrass1, 60), (FootstepGrass2, 61), (FootstepGrass3, 62), (FootstepGravel1, 63),
        (FootstepGravel2, 64), (FootstepGravel3, 65), (FootstepSnow1, 66), (Glass1, 67),
        (Glass2, 68), (Glass3, 69), (Hammer1, 70), (Hammer2, 71),
        (Hammer3, 72), (HeavyMachineGunFire1, 73), (HeavyMachineGunFire2, 74), (HeavyMachineGunLoad1, 75),
        (Hover1, 76), (Hover2, 77), (IceCubes1, 78), (ImpactMetal1, 79),
        (Keyboard1, 80), (Keyboard2, 81), (Keyboard3, 82), (Keychain1, 83),
        (Keys1, 84), (Kick1, 85), (Kick2, 86), (LightMachineGunFire1, 87),
        (LightMachineGunLoad1, 88), (MovieProjector1, 89), (Pen1, 90), (PistolFire1, 91),
        (PistolFire2, 92), (PistolFire3, 93), (PistolLoad1, 94), (PistolLoad2, 95),
        (PistolLoad3, 96), (Pop1, 97), (Punch1, 98), (Rain1, 99),
        (RaininCar1, 100), (RainonUmbrella1, 101), (ScifiGunshot1, 102), (ShotgunFire1, 103),
        (ShotgunFire2, 104), (ShotgunFire3, 105), (ShotgunLoad1, 106), (ShotgunLoad2, 107),
        (ShotgunLoad3, 108), (ShotgunShell1, 109), (Snare1, 110), (SniperFire1, 111),
        (Splash1, 112), (SwitchHeavy1, 113), (SwitchHeavy2, 114), (SwitchLight1, 115),
        (SwitchLight2, 116), (SwitchLight3, 117), (SwitchMed1, 118), (SwitchMed2, 119),
        (Thunder1, 120), (Thunder2, 121), (Tom1, 122), (Tom2, 123),
        (Velcro1, 124), (Velcro2, 125), (Wood1, 126), (Wood2, 127),
        (Wood3, 128), (Woodsaw1, 129), (Woodsaw2, 130), (Woodsaw3, 131));

} // namespace Client::Runtime::Haptic
