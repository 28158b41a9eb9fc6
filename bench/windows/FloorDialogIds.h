#pragma once

// Identifiers shared by the floor program's resource script and its code.
#define IDD_FLOOR 100
#define IDC_FLOOR_ANSWER 1001
#define IDC_FLOOR_FORWARD 1002
#define IDC_FLOOR_BACKWARD 1003
#define IDC_FLOOR_GO 1004
