-- Rooms by PIN for a Nakama server.
--
-- A room is a relayed match whose name is its PIN. The server derives the match's id from the name but offers modules
-- no way to do the same, so the id is noted in storage when the match is created.
--
-- Strings are handled by the functions of `string`, never as `text:method()`: before 3.22 the server's states that run
-- procedures and hooks have no string metatable.
local nk = require("nakama")

-- Without 0, O, 1, I and L, which are taken for each other.
local ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZ23456789"
local PIN_LENGTH = 6
local COLLECTION = "room_pins"

local function is_pin(text)
    return type(text) == "string" and #text == PIN_LENGTH and not string.find(text, "[^A-Za-z0-9]")
end

local function draw_pin()
    local characters = {}
    for place = 1, PIN_LENGTH do
        -- math.random is predictable; the head of a random UUID is not.
        local index = tonumber(string.sub(nk.uuid_v4(), 1, 6), 16) % #ALPHABET + 1
        characters[place] = string.sub(ALPHABET, index, index)
    end
    return table.concat(characters)
end

-- The id of the match with this PIN while it has members, else nil.
local function live_match_id(pin)
    local note = {{collection = COLLECTION, key = pin}}
    local row = nk.storage_read(note)[1]
    if not row then
        return nil
    end
    if nk.match_get(row.value.match_id) then
        return row.value.match_id
    end
    nk.storage_delete(note)
    return nil
end

local function create_room_with_pin()
    local pin
    repeat
        pin = draw_pin()
    until not live_match_id(pin)
    return pin
end

local function get_match_id_by_pin(_, payload)
    local is_json, request = pcall(nk.json_decode, payload)
    if not is_json or type(request) ~= "table" or not is_pin(request.pin) then
        return ""
    end
    return live_match_id(string.upper(request.pin)) or ""
end

local function note_room(_, reply, request)
    local name = request.match_create.name
    -- A name in small letters is another match, which must not take over the PIN.
    if reply.match and is_pin(name) and name == string.upper(name) then
        nk.storage_write({{
            collection = COLLECTION,
            key = name,
            value = {match_id = reply.match.match_id},
            permission_read = 0,
            permission_write = 0,
        }})
    end
end

nk.register_rpc(create_room_with_pin, "createRoomWithPin")
nk.register_rpc(get_match_id_by_pin, "getMatchIdByPin")
nk.register_rt_after(note_room, "MatchCreate")
