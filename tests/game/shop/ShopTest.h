/*
 * Gives shop tests short ways to set and read the balance of the shared game state and to reach
 * the practice store.
 */
#pragma once

#include "app/stand_ins/PracticeStore.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/CityTest.h"
#include "game/shop/ShopPopupRequests.h"
#include "platform/Services.h"

/// A test in the city that spends money.
class ShopTest : public CityTest {
protected:
    using Currencies = TALMOEngine::Currencies;
    using Tab = KVBEnums::ShopMenuTabs;

    static Currencies Money(int cash, int gold) { return {{Currencies::Cash, cash}, {Currencies::Gold, gold}}; }
    // Replaces both amounts, so nothing of the earlier balance is left.
    static void Own(int cash, int gold) { KVBGameState::Instance()->SetBalance(Money(cash, gold)); }
    static int Gold() { return KVBGameState::Instance()->Balance().GetValue(Currencies::Gold).ToInt32(); }
    static int Cash() { return KVBGameState::Instance()->Balance().GetValue(Currencies::Cash).ToInt32(); }
    // The cast throws std::bad_cast if the installed store is not the practice one.
    static App::PracticeStore& Store() { return dynamic_cast<App::PracticeStore&>(Platform::Get<Platform::Store>()); }
};
