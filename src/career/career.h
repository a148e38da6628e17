#pragma once

// The hub and all of its groups, for code that uses many of them.

#include "career/groups/car_dev_data.h"
#include "career/groups/currencies_data.h"
#include "career/groups/drivers_data.h"
#include "career/groups/facilities_staff_data.h"
#include "career/groups/finance_data.h"
#include "career/groups/managers_data.h"
#include "career/groups/player_data.h"
#include "career/groups/season_data.h"
#include "career/groups/sponsors_data.h"
#include "career/management_data.h"
