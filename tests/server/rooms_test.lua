-- Runs the server module against a model of what a Nakama server offers it: lua5.1 rooms_test.lua PATH/rooms.lua
--
-- Servers before 3.22 run procedures and hooks without a string metatable, so `text:sub(1)` fails there. So it does
-- here, from the start: this file, too, calls the functions of `string`.
debug.setmetatable("", nil)
local procedures, hooks, storage, live, scripted_uuids = {}, {}, {}, {}, {}

-- What the server's decoder makes of the payloads below. It raises for any other.
local decoded = {['[]'] = {}, ['7'] = 7, ['{"pin":234567}'] = {pin = 234567}, ['{"pin":{}}'] = {pin = {}}}

local function address(row)
    return row.collection .. "/" .. row.key
end

package.loaded.nakama = {
    register_rpc = function(procedure, id) procedures[id] = procedure end,
    register_rt_after = function(hook, id) hooks[id] = hook end,
    storage_read = function(rows) return {storage[address(rows[1])]} end,
    storage_delete = function(rows) storage[address(rows[1])] = nil end,
    storage_write = function(rows)
        assert(rows[1].permission_read == 0 and rows[1].permission_write == 0, "clients must not reach the PINs")
        storage[address(rows[1])] = rows[1]
    end,
    match_get = function(id) return live[id] and {size = 1} or nil end,
    uuid_v4 = function()
        return table.remove(scripted_uuids)
            or string.format("%08x-0000-4000-8000-000000000000", math.random(0, 2 ^ 31 - 2) * 2)
    end,
    json_decode = function(text)
        local pin = string.match(text, '^{"pin":"(.*)"}$')
        return pin and {pin = pin} or assert(decoded[text], "not JSON")
    end,
}
dofile(arg[1])

local function new_pin()
    return procedures.createRoomWithPin({}, "")
end

local function look_up(pin)
    return procedures.getMatchIdByPin({}, '{"pin":"' .. pin .. '"}')
end

local function create_match(name)
    local id = "match of " .. tostring(name)
    live[id] = true
    hooks.MatchCreate({}, {match = {match_id = id}}, {match_create = {name = name}})
    return id
end

local function script_draw(uuid)
    for _ = 1, 6 do
        table.insert(scripted_uuids, uuid)
    end
end

local tests = {}

function tests.pins_use_the_whole_alphabet_and_no_look_alikes()
    local seen, count = {}, 0
    for _ = 1, 500 do
        local pin = new_pin()
        assert(#pin == 6 and not string.find(pin, "[^A-Z2-9]") and not string.find(pin, "[OIL]"), pin)
        for character in string.gmatch(pin, ".") do
            count = count + (seen[character] and 0 or 1)
            seen[character] = true
        end
    end
    assert(count == 31)
end

function tests.a_room_is_found_in_either_case_while_it_lives()
    local pin = new_pin()
    assert(look_up(pin) == "")
    local id = create_match(pin)
    assert(look_up(pin) == id and look_up(string.lower(pin)) == id)
    live[id] = nil
    assert(look_up(pin) == "" and next(storage) == nil)
end

function tests.a_pin_is_free_again_only_when_its_room_has_ended()
    local id = create_match("AAAAAA")
    script_draw("00000100")
    script_draw("00000000")
    assert(new_pin() == "BBBBBB")
    live[id] = nil
    script_draw("00000000")
    assert(new_pin() == "AAAAAA")
end

function tests.other_matches_do_not_take_over_a_pin()
    local id = create_match("K7M2QX")
    create_match("k7m2qx")
    create_match(nil)
    hooks.MatchCreate({}, {error = {code = 3}}, {match_create = {name = "K7M2QX"}})
    assert(look_up("K7M2QX") == id)
    -- Nothing would ever look the small letters up, so no row would ever remove them.
    storage["room_pins/K7M2QX"] = nil
    assert(next(storage) == nil)
end

function tests.a_malformed_request_finds_nothing()
    create_match("234567")
    for _, payload in ipairs({"", "nonsense", "[]", "7", '{"pin":234567}', '{"pin":{}}', '{"pin":""}', '{"pin":"2345678"}'}) do
        assert(procedures.getMatchIdByPin({}, payload) == "", payload)
    end
    assert(procedures.getMatchIdByPin({}, nil) == "")
end

for name, test in pairs(tests) do
    storage, live = {}, {}
    print(name)
    test()
end
