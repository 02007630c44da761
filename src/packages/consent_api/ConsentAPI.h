#pragma once

#include "base/Event.h"
#include "packages/consent_api/ConsentData.h"
#include "packages/routine_runner/RoutineRunner.h"
#include "packages/save_game/SaveFile.h"

namespace OrvaneConsent {

/// Keeps the consent record in a file of its own, and reports each change to the consent service, one report at a
/// time. A report that fails stays pending, over restarts too, until the record is next set.
class ConsentAPI : public Tracked {
public:
    explicit ConsentAPI(std::string gameShortcode);

    static Platform::Path SaveFilePath();

    Event<> ConsentChangedEvent;

    void SetConsentStatus(bool hasConsent, DateTime timestamp, const ConsentIds::Builder& idsBuilder);
    /// If a report is pending, none is under way, and the service has an address.
    void TrySendToServer();
    void Release() { _runner->Release(); }

private:
    void Save();
    std::string EncodeReport() const;
    void OnServerCallback(bool success, const std::string& reply);

    std::string _gameShortcode;
    SaveGame::SaveFile _file;
    std::unique_ptr<Routines::RoutineRunner> _runner;
    ConsentData _data;
    bool _shouldSendDataToServer;
    bool _shouldSendDataAfterServerCallback = false;
    bool _isWaitingForServerCallback = false;
};

} // namespace OrvaneConsent
