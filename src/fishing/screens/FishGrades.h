#pragma once

#include <string>

/// How the fishing screens show a fish's grade: its name's term and its sprites. Grades run from 1 to 5.
namespace FishGrades {

std::string NameTerm(int grade);
/// The grade's frame behind a fish.
std::string FrameSprite(int grade);
/// The grade's small backing behind its name.
std::string BackSprite(int grade);

}  // namespace FishGrades
