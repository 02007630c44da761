#pragma once

#include "game/content/Island.h"
#include "game/economy/CitySum.h"
#include "game/economy/currencies/Currencies.h"
#include "game/world/IslandState.h"

/// An island's happiness, homes and jobs. Its buildings add and remove their shares, and it passes each change on to
/// the game state's sums.
class KVBIslandState final : public TALMOEngine::IslandState {
public:
    struct Settings {
        int baseTransport = 1000000;
        /// What the island has with nothing built.
        int baseHappiness = 0;
        /// Whether it may use all the happiness and people of the other islands.
        bool infiniteTransport = true;
        bool propagate = true;
    };

    static constexpr std::string_view TransportKey = "Transport";
    static constexpr std::string_view PropagateKey = "Propagate";

    KVBIslandState(Island island, Settings settings) : IslandState(StorageKeyOf(island)), _settings(settings) {}

    /// The record of any island; a loose, empty one if it has never been loaded.
    static Save::DictionaryPtr GetDictionary(Island island);

    int Get(const CitySum& sum) { return GetValue(sum.islandKey, 0); }
    int Happiness() { return Get(CitySums::Happiness); }
    int Population() { return Get(CitySums::Population); }
    int Housing() { return Get(CitySums::Housing); }
    int Employees() { return Get(CitySums::Employees); }
    int Jobs() { return Get(CitySums::Jobs); }
    /// How much of the other islands' surplus it may use.
    int Transport() { return GetValue(TransportKey, 0); }

    /// Negative amounts remove.
    void Add(const CitySum& sum, int amount);
    void AddHappiness(int smiles) { Add(CitySums::Happiness, smiles); }
    void AddPopulation(int pop) { Add(CitySums::Population, pop); }
    void AddHousing(int room) { Add(CitySums::Housing, room); }
    void AddEmployees(int emp) { Add(CitySums::Employees, emp); }
    void AddJobs(int jobs) { Add(CitySums::Jobs, jobs); }
    void AddTransport(int amount) { SetValue(TransportKey, Transport() + amount); }

    /// Whether the island counts towards the global sums.
    bool Propagate() { return GetValue(PropagateKey, false); }
    void SetPropagate(bool propagate);

    /// Its own, with what transport brings in.
    int AvailableHappiness() { return Available(CitySums::Happiness, CitySums::Housing); }
    int AvailablePopulation() { return Available(CitySums::Population, CitySums::Jobs); }

    TALMOEngine::Currencies CalculateProfitPerHour() const;
    /// Counts anew from the buildings that stand on the island, and corrects the global sums by the difference.
    void LoadValuesFromBuildings();

private:
    static std::string StorageKeyOf(Island island) { return std::string(NameOf(island)) + "State"; }

    void OnNewGameState() override;
    int Available(const CitySum& supply, const CitySum& demand);
    void Correct(const CitySum& sum, int value) { Add(sum, value - Get(sum)); }

    Settings _settings;
};
