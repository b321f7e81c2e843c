#pragma once

#include "protocol/language.h"

// The wording of every message and option help tessarin-cli gives, in one language; {1} … are
// the values each is filled with. The part of --help after the options is in help_text.
struct CliTexts {
    // The frames of the messages the run ends with; {1} is the program.
    const char *usageError;                 // {2} the problem
    const char *noProtocol;                 // {2} the reason, {3} the advice
    const char *notWrittenToStandardOutput; // {2} the system's reason
    const char *notWrittenToFile;           // {2} the file, {3} the system's reason
    const char *progress;                   // {2} rows written, {3} all rows, {4} the percentage
    const char *sentenceEnd;                // after a reason that is a clause

    // Why there is no protocol, and what to change.
    const char *tooLarge;
    const char *ladderAdvice;
    const char *planTooLongAdvice;
    const char *timeTooLongAdvice;
    const char *signalTooLongAdvice;
    const char *correctAdvice;
    const char *planFileProblem; // {1} the file as typed, {2} the problem
    const char *planFileAdvice;

    // Notes on the single ladder counted by point, which is written as the window writes it.
    const char *levelNotReached;     // {1} the program, {2} the level's number, {3} its amplitude,
                                     // {4} a final amplitude that reaches it
    const char *levelsWrittenAsZero; // {1} the program, {2} the largest such level, {3} how many

    // Usage problems.
    const char *cyclesNotWhole; // {1} the value, {2} why
    const char *linearCyclesWhy;
    const char *geometricCyclesWhy;
    const char *notTogether;     // {1}, {2} the options
    const char *optionNotUsedBy; // {1} the option, {2} the origin
    const char *originLacks;     // {1} the origin, {2} the option
    const char *originProblem;   // {1} the origin with its values, {2} what is wrong
    const char *valueTitle;      // {1} what the missing value is
    const char *needsSeconds;    // {1} the option
    const char *valuesNoHeader;  // {1} the option
    const char *summaryWithOutput;
    const char *optionValueProblem; // {1} the option as typed, {2} the problem
    const char *endAtZeroWithReturns;
    const char *unitWithoutHeader; // {1} the option that leaves the header out
    const char *openSeesNeedsOutput;
    const char *openSeesNoHeader;      // {1} the option
    const char *unrecognisedArguments; // {1} the arguments
    const char *optionWithoutValue;    // {1} the option
    const char *badValue;              // {1} the option, {2} the problem with the value
    const char *badArguments;          // {1} the parser's words
    const char *notAChoice;            // {1} the value quoted, {2} the choices
    const char *notPositive;           // {1} the value quoted
    const char *decimalChoices;        // {1} the most decimals
    const char *unitRefused;           // {1} the value quoted, {2} why
    const char *emptyFileName;
    const char *runSheetNotPdf;  // {1} the file as given
    const char *reportsNotBuilt; // {1} the option, in a tessarin-cli built without Qt GUI
    const char *timeChoices;     // {1} the time words
    const char *listSeparator;   // between the items of a list of words

    // How a message names the origins: {1} the noun, {2} the option and its values.
    const char *originFrame;
    const char *linearLadder;
    const char *geometricLadder;
    const char *preset;
    const char *planFile;
    const char *byDefault; // after --ladder linear when it was not given

    // The usage before the options.
    const char *description;
    const char *usageLabel;
    const char *optionsLabel;
    const char *helpHelp;
    const char *defaultValue;   // {1} the default, after an option's help
    const char *presetsTakeToo; // between an option's help and the presets' use of it
    const char *cyclesHelp;
    const char *stepHelp;
    const char *finalHelp;
    const char *ladderHelp;
    const char *firstHelp;
    const char *ratioHelp;
    const char *presetHelp;
    const char *untilHelp;
    const char *planHelp;
    const char *zeroHelp;
    const char *timeHelp;
    const char *directionHelp;
    const char *endAtZeroHelp;
    const char *decimalsHelp;
    const char *timeDecimalsHelp;
    const char *unitHelp;
    const char *sampleIntervalHelp;
    const char *sampleRateHelp;
    const char *shapeHelp;
    const char *maxStepHelp;
    const char *maxSpeedHelp;
    const char *summaryHelp;
    const char *formatHelp;
    const char *headerHelp;
    const char *noHeaderHelp;
    const char *outputHelp;
    const char *runSheetHelp;

    // The report figure.
    const char *figureHelp;
    const char *figureSizeHelp;
    const char *dpiHelp;
    const char *figureXHelp;
    const char *figureOptionWithoutFigure; // {1} the option
    const char *reportModuleMissing; // {1} the program, {2} the module, {3} the system's reason
};

const CliTexts &cliTexts(protocol::Language language);
