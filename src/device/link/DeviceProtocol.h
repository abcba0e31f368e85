#pragma once

#include <cstdint>

/* The device protocol's numbers, each named once: the function byte of a frame, the
   action of a parameter message and the result and status codes of the answers. The
   link builds and reads them, the device managers send them, the emulator answers
   them; none of them declares its own copy. Constants only; any thread. */

/** Byte 5 of a device frame. */
enum DEVICE_FUNCTION : uint8_t
{
    FUNC_DEVICE_QUERY = 0x00,
    FUNC_PARAM_MESSAGE = 0x01,
    FUNC_REQUEST_PRESET = 0x03,
    FUNC_FIRMWARE_VERSION = 0x08,
    FUNC_COMMAND_18 = 0x12,
    FUNC_REQUEST_CAB = 0x19,
    FUNC_REQUEST_HIGHRES_CAB = 0x1A,
    FUNC_CAB_WRITE_TARGET = 0x1B,
    FUNC_REQUEST_NAM_MODEL = 0x1C,
    FUNC_REQUEST_BLOCK_DATA = 0x1F,
    FUNC_SAVE_CAPTURE = 0x3F,
    FUNC_REQUEST_CAPTURE = 0x40,
    FUNC_COUNTED_DUMP = 0x43,
    FUNC_REQUEST_CAB_OTHER = 0x44, // answered by a cab IR series, as 0x19 is
    FUNC_BUNDLE_MARKER = 0x46,
    FUNC_DEVICE_CAPS = 0x47,

    // Replies and series: header, data, end
    FUNC_TRANSFER_COUNT = 0x51, FUNC_COUNTED_DATA = 0x52, FUNC_COUNTED_END = 0x53,
    FUNC_NAM_HEADER = 0x54, FUNC_NAM_DATA = 0x55, FUNC_NAM_END = 0x56,
    FUNC_HIGHRES_CAB_HEADER = 0x5A, FUNC_HIGHRES_CAB_DATA = 0x5B, FUNC_HIGHRES_CAB_END = 0x5C,
    FUNC_SPHEROVA_CAB = 0x5D,
    FUNC_TRANSFER_COUNT_LEGACY = 0x61, FUNC_COUNTED_DATA_LEGACY = 0x62, FUNC_COUNTED_END_LEGACY = 0x63,
    FUNC_STATUS_REPLY = 0x64,
    FUNC_GCAB_HEADER = 0x67, FUNC_GCAB_DATA = 0x68, FUNC_GCAB_END = 0x69,
    FUNC_BLOCK_DATA_HEADER = 0x74, FUNC_BLOCK_DATA_CHUNK = 0x75, FUNC_BLOCK_DATA_END = 0x76,
    FUNC_PRESET_HEADER = 0x77, FUNC_PRESET_DATA = 0x78, FUNC_PRESET_END = 0x79,
    FUNC_CAB_HEADER = 0x7A, FUNC_CAB_DATA = 0x7B, FUNC_CAB_END = 0x7C,
    FUNC_FIRMWARE_HEADER = 0x7D, FUNC_FIRMWARE_DATA = 0x7E, FUNC_FIRMWARE_END = 0x7F
};

/** Byte 7 of a status reply (FUNC_STATUS_REPLY, function asked, status): 0 accepts. */
constexpr uint8_t kStatusAccepted = 0x00;

/** The action field of a parameter message, as model 0x10 numbers it; GetActionCode
    gives another model's number. */
enum PARAM_ACTION : int32_t
{
    ACTION_READ_BLOCK_STATE = 1,
    // 9 to 16 and 82 change one parameter's value (IsParamChangeAction)
    ACTION_FIRST_PARAM_CHANGE = 9,
    ACTION_SET_PARAM = 9,
    ACTION_PARAM_STEP_UP = 10,
    ACTION_PARAM_STEP_DOWN = 11,
    ACTION_PARAM_JUMP_UP = 12,
    ACTION_PARAM_JUMP_DOWN = 13,
    ACTION_RESET_PARAM = 15,
    ACTION_LAST_PARAM_CHANGE = 16,
    ACTION_SET_BLOCK_BYPASS = 18,
    ACTION_TOGGLE_BLOCK_BYPASS = 20,
    ACTION_SET_BLOCK_CHANNEL = 22,
    ACTION_GET_BLOCK_CHANNEL = 23,
    ACTION_GET_PARAM_FLOAT = 25,
    ACTION_GET_PARAM_VALUE = 26,
    ACTION_GET_PARAM_VALUE_EX = 27,
    ACTION_GET_PARAM_INFO = 28,
    ACTION_GET_BLOCK_STRING = 31,
    ACTION_GET_PARAM_34 = 34,
    ACTION_GET_GRAPH_DATA = 35,
    ACTION_CHANGE_SCENE = 36,
    ACTION_GET_CURRENT_SCENE = 37,
    ACTION_STORE_PRESET = 38,
    ACTION_CHANGE_PRESET = 39,
    ACTION_SET_PRESET_NAME = 40,
    ACTION_GET_PRESET_NAME = 42,
    ACTION_SET_SCENE_NAME = 43,
    ACTION_GET_PRESET_STATUS = 46,
    ACTION_SELECT_CELL = 48,
    ACTION_INSERT_BLOCK = 50,
    ACTION_DELETE_SELECTED_BLOCK = 51,
    ACTION_RESET_BLOCK = 52,
    ACTION_CONNECT_CELLS = 53,
    ACTION_MOVE_SELECTED_BLOCK = 54,
    ACTION_INSERT_BLOCK_TYPE = 56,
    ACTION_GET_MODIFIER = 57,
    ACTION_ASSIGN_MODIFIER = 58,
    ACTION_59 = 59,
    ACTION_UPLOAD_BEGIN = 71,
    ACTION_UPLOAD_CHUNK = 72,
    ACTION_UPLOAD_END = 73,
    ACTION_GET_CAB_NAME = 75,
    ACTION_GET_METER = 76,
    ACTION_COPY_CHANNEL = 78,
    ACTION_COPY_SCENE = 79,
    ACTION_SEND_TEXT_80 = 80,
    ACTION_81 = 81,
    ACTION_SET_PARAM_VALUE = 82,
    ACTION_SET_SCENE_CHANNEL = 87,
    ACTION_GET_SCENE_CHANNEL = 88,
    ACTION_SET_SCENE_BYPASS = 89,
    ACTION_GET_SCENE_BYPASS = 90,
    ACTION_READ_DATA_104 = 104,
    ACTION_UNLINK_GLOBAL_BLOCK = 114,
    ACTION_GET_GLOBAL_LINK = 115,
    ACTION_SWAP_CELLS = 122,
    ACTION_SWAP_SCENES = 131,
    ACTION_GET_BLOCK_STATE = 132,
    ACTION_GET_NAM_MODEL_NAME = 136
};

/** Whether the action changes one parameter's value (answered with the new value). */
constexpr bool IsParamChangeAction (int32_t action)
{
    return (action >= ACTION_FIRST_PARAM_CHANGE && action <= ACTION_LAST_PARAM_CHANGE) || action == ACTION_SET_PARAM_VALUE;
}

/** The number of the action on a model: model 0x10's own; models 0x11 and 0x12 number
    a few actions otherwise; 0 on any other model, and for an action the model lacks. */
constexpr int32_t GetActionCode (uint8_t model, PARAM_ACTION action)
{
    struct Variant { PARAM_ACTION action; int32_t model17, model18; };
    constexpr Variant variants[] = {
        { ACTION_READ_DATA_104, 159, 164 },       { ACTION_UNLINK_GLOBAL_BLOCK, 114, 121 },
        { ACTION_GET_GLOBAL_LINK, 115, 122 },     { ACTION_SWAP_CELLS, 122, 129 },
        { ACTION_SWAP_SCENES, 156, 149 },         { ACTION_GET_BLOCK_STATE, 131, 123 },
        { ACTION_GET_NAM_MODEL_NAME, 0, 177 },
    };
    if (model < 0x10 || model > 0x12)
        return 0;
    if (model != 0x10)
        for (const auto& v : variants)
            if (v.action == action)
                return model == 0x11 ? v.model17 : v.model18;
    return action;
}

/** The action a model's number stands for, in model 0x10's numbering; a number the
    model does not give to another action stays as it is. */
constexpr int32_t GetActionOfCode (uint8_t model, int32_t code)
{
    constexpr PARAM_ACTION numberedOtherwise[] = { ACTION_READ_DATA_104, ACTION_UNLINK_GLOBAL_BLOCK, ACTION_GET_GLOBAL_LINK,
                                                   ACTION_SWAP_CELLS,    ACTION_SWAP_SCENES,         ACTION_GET_BLOCK_STATE,
                                                   ACTION_GET_NAM_MODEL_NAME };
    if (model == 0x11 || model == 0x12)
        for (const auto action : numberedOtherwise)
            if (code != 0 && GetActionCode (model, action) == code)
                return action;
    return code;
}

/** The result field of a parameter message's reply. */
enum PARAM_RESULT : int32_t
{
    RESULT_OK = 0,
    RESULT_REFUSED = 1,   // no such block, a value out of range, a message that did not parse
    RESULT_NONE_FREE = 2, // no free instance of the effect type asked for
    RESULT_NO_CPU = 7     // an insert that would take the preset past the processor's budget
};
