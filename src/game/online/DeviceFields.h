#pragma once

#include "platform/Http.h"

/// Adds the fields that describe the device in both a pull and an error report, from "version_release" to "model".
void AddDeviceFields(Platform::HttpFields& form);
