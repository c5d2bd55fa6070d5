#pragma once

// The framework's general helpers in one include: values and rounding, number and date texts,
// CRC-32, log, folders, logged-in user and run mode. Money types, errors and switches have
// their own headers (Currency.h, Bcd.h, Errors.h, TnConfig.h).
#include "framework/core/Crc32.h"
#include "framework/core/DateText.h"
#include "framework/core/Log.h"
#include "framework/core/NumberText.h"
#include "framework/core/Pastas.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
