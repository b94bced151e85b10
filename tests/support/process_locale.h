#pragma once

#include <filesystem>
#include <string>

/// The process's C library speaks the locale `name`, such as "ja_JP.UTF-8", in `category`, as it
/// does once the toolkit has set up the user's locale, for as long as the object lives. Where the
/// system lacks the locale it is made from the system's sources, into a folder of its own.
class ProcessLocale {
public:
    ProcessLocale(int category, const std::string& name);
    ~ProcessLocale();
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

private:
    int category;
    std::string before;
    std::filesystem::path made;
};
