#pragma once

namespace pitwall {

/// Replaces the device's notifications with at most two: for the next race or else the daily bonus, and for the first
/// to end of the building and the trainings. Says whether there is any. `checkOnly` leaves the device alone.
bool GenerateLocalNotifications(bool checkOnly);

}  // namespace pitwall
