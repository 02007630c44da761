/*
 * Holds the answers of services, queued from any thread, until DeliverAnswers runs them in order
 * on its caller's thread.
 */
#include "platform/Services.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/TypeName.h"

#include <mutex>
#include <vector>

namespace Platform {
namespace {

std::mutex answersMutex;
std::vector<Action> pendingAnswers;

} // namespace

void Detail::ThrowNotInstalled(const std::type_info& service) {
    throw InvalidOperationError(fmt::format("No {} has been installed.", TypeName(service)));
}

void AnswerLater(Action answer) {
    const std::scoped_lock lock(answersMutex);
    pendingAnswers.push_back(std::move(answer));
}

void DeliverAnswers() {
    std::vector<Action> answers;
    {
        // Only the swap is locked: an answer may itself call AnswerLater, which locks the same
        // mutex, and what it adds waits for the next delivery.
        const std::scoped_lock lock(answersMutex);
        answers.swap(pendingAnswers);
    }
    for (const Action& answer : answers)
        Log::Guard(answer);
}

} // namespace Platform
