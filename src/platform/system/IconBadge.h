#pragma once
// The application icon's badge. No icon shows one here: the number is kept and, while a journal
// folder is set, written to "<journal>/badge.txt" (the number and a newline) for a checker.
class IconBadge {
  public:
    static void setApplicationIconBadgeNumber(int number);
    static int applicationIconBadgeNumber();
    static void resetForTesting();
};
