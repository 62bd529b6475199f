// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_code.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace ohmira {
namespace {

constexpr std::array<Rgb, kColourCount> kSwatches{{
    {0, 0, 0},       // black
    {128, 64, 0},    // brown
    {255, 0, 0},     // red
    {255, 128, 0},   // orange
    {255, 255, 0},   // yellow
    {0, 128, 0},     // green
    {0, 0, 255},     // blue
    {128, 0, 128},   // violet
    {128, 128, 128}, // grey
    {255, 255, 255}, // white
}};

constexpr std::array<std::string_view, kColourCount> kColourNames{
    "noir", "marron", "rouge", "orange", "jaune", "vert", "bleu", "violet", "gris", "blanc"};

constexpr std::array<std::string_view, kToleranceCount> kToleranceColourNames{
    "vert", "marron", "rouge", "or", "argent", "noir"};

const std::array<ToleranceOption, kToleranceCount> kTolerances{{
    {"Vert", "0.5", {0, 128, 0}, std::nullopt, "0,5%"},
    {"Marron", "1", {128, 64, 0}, Rgb{0, 0, 0}, "1%"},
    {"Rouge", "2", {255, 0, 0}, std::nullopt, "2%"},
    {"Or", "5", {128, 128, 0}, std::nullopt, "5%"},
    {"Argent", "10", {128, 128, 128}, Rgb{0, 0, 0}, "10%"},
    {"Noir / Sans couleur", "20", {0, 0, 0}, Rgb{255, 255, 255}, "20%"},
}};

} // namespace

Rgb swatchColour(int colourIndex) {
    if (colourIndex < 0 || colourIndex >= kColourCount) {
        throw std::out_of_range("colour index out of range");
    }
    return kSwatches[static_cast<std::size_t>(colourIndex)];
}

std::string_view colourName(int colourIndex) {
    if (colourIndex < 0 || colourIndex >= kColourCount) {
        throw std::out_of_range("colour index out of range");
    }
    return kColourNames[static_cast<std::size_t>(colourIndex)];
}

double multiplierFactor(int exponent) {
    return std::pow(10.0, exponent);
}

const ToleranceOption& toleranceOption(int choice) {
    if (choice < 0 || choice >= kToleranceCount) {
        throw std::out_of_range("tolerance choice out of range");
    }
    return kTolerances[static_cast<std::size_t>(choice)];
}

std::string_view toleranceColourName(int choice) {
    if (choice < 0 || choice >= kToleranceCount) {
        throw std::out_of_range("tolerance choice out of range");
    }
    return kToleranceColourNames[static_cast<std::size_t>(choice)];
}

} // namespace ohmira
